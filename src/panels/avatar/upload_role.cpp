/*
 * Animates a cut-out figure, one action at a time. ShowAction cancels m_CTS, which stops the
 * coroutines and tweens of the running action together, and then puts RunAction under the same
 * source. An action first calls SetUp to choose the visible pictures and bring the face home, then
 * starts its tweens through Play and Loop, which link them to m_CTS. Expressions time out into the
 * Normal action, whose two idle loops run until the next cancel.
 */
#include "panels/avatar/upload_role.h"

#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/tween/tweens.h"
#include "engine/view/screen.h"

REGISTER_QML_TYPE(UploadRole);

namespace {

using Action = UMORole::Action;

constexpr double kExpressionSeconds = 3;
constexpr double kTapSeconds = 1;
constexpr QPointF kFaceHome{0, 107};
constexpr QPointF kSideways{10, 0};
constexpr QPointF kUpwards{0, 10};

// The enumerators here and below are indices into the node lists: Head into m_ImageHead, HandPose
// into both hand lists, ExtraHand into m_ImageHand and Decoration into m_Others. Their order must
// match the order of the nodes in the view, or the wrong pictures show.
enum Head { kCalmHead, kAngryHead };
enum HandPose { kHanging, kLifted, kOpen, kFlexed, kClasped };
enum ExtraHand { kLeftFist, kRightFist, kLeftWiper, kRightWiper };
enum Decoration { kLeftHeart, kRightHeart, kLeftTear, kRightTear, kVein, kSteam, kSweat, kMutter };

// Sets each node either way, so nothing stays on from the previous action; an empty `shown` hides
// the whole list.
void ShowOnly(const QList<Node*>& nodes, const QList<int>& shown) {
    for (int i = 0; i < nodes.size(); ++i) nodes[i]->SetActive(shown.contains(i));
}

int RandomSign() { return Random::Range(0, 2) == 0 ? -1 : 1; }

// The offset counts from where the node stands when the move begins, which lets moves be chained
// in a sequence.
Tween MoveBy(Node* node, QPointF offset, double seconds, Ease ease = Ease::Linear) {
    return Tweens::Move(node, offset, seconds).SetRelative().SetEase(ease);
}

Tween TurnBy(Node* node, double degrees, double seconds) {
    return Tweens::Rotate(node, degrees, seconds).SetRelative().SetEase(Ease::Linear);
}

Tween ScaleTo(Node* node, QPointF scale, double seconds) {
    return Tweens::Scale(node, scale, seconds).SetEase(Ease::Linear);
}

Tween FadeIn(Node* node, double seconds) { return Tweens::Fade(node, 1, seconds).From(0).SetEase(Ease::Linear); }
Tween FadeOut(Node* node, double seconds) { return Tweens::Fade(node, 0, seconds).SetEase(Ease::Linear); }
Tween Tremble(Node* node, double strength) { return Tweens::Shake(node, strength, 20, 1); }

/// Moves by `-reach`, across to `reach` and home again.
Tween Sway(Node* node, QPointF reach, double seconds) {
    // The three legs add up to zero and keep one speed. A reach of 10 over 3.2 seconds goes to -10
    // in 0.8, to 10 in 1.6 and home in 0.8, so a looped sway has no jump.
    return Tween::Sequence(node)
        .Append(MoveBy(node, -reach, seconds / 4))
        .Append(MoveBy(node, 2 * reach, seconds / 2))
        .Append(MoveBy(node, -reach, seconds / 4));
}

/// Turns in `seconds`, holds, and turns back as fast.
Tween Swing(Node* node, double degrees, double seconds, double hold) {
    return Tween::Sequence(node)
        .Append(TurnBy(node, degrees, seconds))
        .AppendInterval(hold)
        .Append(TurnBy(node, -degrees, seconds));
}

/// A quick swing in the first or the second half of a round, so that two hands take turns.
Tween Pump(Node* node, double degrees, bool isSecond) {
    constexpr double kHalfRound = 0.4;
    // The interval fixes the round at 0.8 seconds, and the swing of 0.2 out and 0.2 back is laid
    // over it at 0 or at 0.4. Without the interval the first hand's round would last only 0.4, and
    // the two hands would fall out of step.
    return Tween::Sequence(node)
        .AppendInterval(2 * kHalfRound)
        .Insert(isSecond ? kHalfRound : 0, Swing(node, degrees, kHalfRound / 2, 0));
}

/// Grows out from beside the face to the left (-1) or the right (1), and fades.
Tween FloatAway(Node* node, int side) {
    const auto putBack = [node, side] {
        node->SetAnchoredPosition({46.0 * side, 90});
        node->SetScale(0.1);
    };
    // The move is relative, so the start must be set before it: on the left the node goes from
    // (-46, 90) to (-106, 140). The callback at the end puts it back once it has faded.
    putBack();
    return Tween::Sequence(node)
        .Append(MoveBy(node, {60.0 * side, 50}, 0.5, Ease::OutSine))
        .Join(ScaleTo(node, {1.2, 1.2}, 0.5))
        .Join(FadeIn(node, 0.5))
        .Append(Tweens::Fade(node, 0, 0.3))
        .AppendCallback(putBack);
}

// Returns the node so that a relative turn can be built on a known angle within one expression.
Node* AtAngle(Node* node, double degrees) {
    node->SetAngle(degrees);
    return node;
}

// Each branch takes back its own offset, turn or growth, so moves can follow one another without
// the face drifting. The last one is merely a pause.
Tween RandomHeadMove(Node* face) {
    switch (Random::Range(0, 5)) {
        case 0: return Sway(face, kSideways, 3.2);
        case 1: return Swing(face, 10 * RandomSign(), 0.5, 1);
        case 2: return Sway(face, kUpwards, 3.2);
        case 3:
            return Tween::Sequence(face).Append(ScaleTo(face, {1.05, 1.05}, 0.8)).Append(ScaleTo(face, {1, 1}, 1.6));
        default: return Tween::Sequence(face).AppendInterval(0.5);
    }
}

}  // namespace

void UploadRole::ShowAction(Action action) {
    // The cancel must come first, as it would otherwise stop the new action too.
    m_CTS.Cancel();
    m_CTS.Add(RunAction(action));
}

Task<> UploadRole::RunAction(Action action) {
    switch (action) {
        // Returns before the delay: the idle loops have no time limit, and falling through would
        // restart them every 3 seconds.
        case Action::Normal: ActionNormal(); co_return;
        case Action::Happy: ActionHappy(); break;
        case Action::Cry: ActionCry(); break;
        case Action::Angry: ActionAngry(); break;
        case Action::Surprise: ActionSurprise(); break;
        case Action::Nervous: ActionNervous(); break;
        case Action::Pride: ActionPride(); break;
        case Action::Wait: ActionWait(); break;
        case Action::Tap: ActionTap(); break;
        default: co_return;
    }
    co_await Delay(action == Action::Tap ? kTapSeconds : kExpressionSeconds);
    // This cancels the source that the present coroutine runs under, so nothing may follow it.
    ShowAction(Action::Normal);
}

// Fields left out of a Look are 0 or empty, so `{}` gives the calm head, hanging hands and neither
// extra hands nor decorations. One pose serves both hands.
void UploadRole::SetUp(const Look& look) {
    ShowOnly(m_ImageHead, {look.head});
    ShowOnly(m_ImageLeftHand, {look.handPose});
    ShowOnly(m_ImageRightHand, {look.handPose});
    ShowOnly(m_ImageHand, look.extraHands);
    ShowOnly(m_Others, look.decorations);
    ResetIconPosition();
    // A tremble that is cut short leaves a hand off its wrist, a little further each time.
    for (Node* hand : std::as_const(m_ImageHand)) hand->SetAnchoredPosition({0, 0});
}

// Face tweens are mostly relative; one cut short would otherwise pass its offset or angle on to
// the next action.
void UploadRole::ResetIconPosition() {
    m_ImageIcon->SetAngle(0);
    m_ImageIcon->SetLocalPosition(kFaceHome);
}

Task<> UploadRole::IdleHead() {
    for (;;) {
        co_await Delay(Random::Range(0.2, 0.8));
        co_await RandomHeadMove(m_ImageIcon);
    }
}

Task<> UploadRole::IdleHands() {
    for (;;) {
        // Drawn one by one, in this order, so that a seeded run repeats itself.
        const int sign = RandomSign();
        const double pause = Random::Range(0.5, 3.0);
        const double angle = sign * Random::Range(10.0, 40.0);
        co_await Delay(pause);
        co_await Tween::Sequence(this)
            .Append(Swing(AtAngle(m_ImageLeftHand[kHanging], 0), angle, 0.5, 0.4))
            .Join(Swing(AtAngle(m_ImageRightHand[kHanging], 0), -angle, 0.5, 0.4));
    }
}

void UploadRole::ActionNormal() {
    SetUp({});
    // Two separate tasks, so the head and the hands keep their own random timing.
    m_CTS.Add(IdleHead());
    m_CTS.Add(IdleHands());
}

void UploadRole::ActionHappy() {
    SetUp({.handPose = kOpen, .decorations = {kLeftHeart, kRightHeart}});
    Loop(Sway(m_ImageIcon, kSideways, 1.6));
    Play(FloatAway(m_Others[kLeftHeart], -1));
    Play(FloatAway(m_Others[kRightHeart], 1));
    Loop(Swing(AtAngle(m_ImageLeftHand[kOpen], 0), 20, 0.25, 0.25));
    Loop(Swing(AtAngle(m_ImageRightHand[kOpen], 0), -20, 0.25, 0.25));
}

void UploadRole::ActionCry() {
    SetUp({.handPose = kLifted, .extraHands = {kLeftWiper, kRightWiper}, .decorations = {kLeftTear, kRightTear}});
    Loop(Tremble(m_ImageIcon, 3));
    Loop(Tremble(m_ImageHand[kLeftWiper], 2));
    Loop(Tremble(m_ImageHand[kRightWiper], 2));
}

void UploadRole::ActionAngry() {
    SetUp({.head = kAngryHead,
           .handPose = kFlexed,
           .extraHands = {kLeftFist, kRightFist},
           .decorations = {kVein, kSteam}});
    // Yoyo plays the squeeze backwards from 0.9 to 1; a plain restart would snap back.
    Loop(ScaleTo(m_ImageIcon, {1, 0.9}, 0.25), LoopType::Yoyo);
    Loop(Tremble(m_ImageHand[kLeftFist], 2));
    Loop(Tremble(m_ImageHand[kRightFist], 2));
}

void UploadRole::ActionSurprise() {
    SetUp({.handPose = kOpen});
    Loop(Sway(m_ImageIcon, kUpwards, 0.8));
    // Starting at -10 and turning by 20 swings the hand between -10 and 10; the right hand does
    // the reverse.
    Loop(TurnBy(AtAngle(m_ImageLeftHand[kOpen], -10), 20, 0.2), LoopType::Yoyo);
    Loop(TurnBy(AtAngle(m_ImageRightHand[kOpen], 10), -20, 0.2), LoopType::Yoyo);
}

void UploadRole::ActionNervous() {
    SetUp({.handPose = kClasped, .decorations = {kSweat}});
    Loop(Sway(m_ImageIcon, kUpwards, 0.8));
    Node* drop = m_Others[kSweat];
    // Each round moves the drop from 60 to 40 and fades it out, so its return to the start is not
    // seen.
    drop->SetAnchoredPosition({0, 60});
    Loop(
        Tween::Sequence(drop).Append(FadeIn(drop, 0.1)).Append(MoveBy(drop, {0, -20}, 0.5)).Append(FadeOut(drop, 0.1)));
    Loop(TurnBy(AtAngle(m_ImageLeftHand[kClasped], 0), 20, 0.1), LoopType::Yoyo);
    Loop(TurnBy(AtAngle(m_ImageRightHand[kClasped], 0), -20, 0.1), LoopType::Yoyo);
}

void UploadRole::ActionPride() {
    SetUp({.handPose = kFlexed, .extraHands = {kLeftFist, kRightFist}});
    Loop(Sway(m_ImageIcon, kUpwards, 1.6));
    // The left hand and left fist pump in the first half of the round, the right pair in the
    // second.
    Loop(Pump(AtAngle(m_ImageLeftHand[kFlexed], -60), -40, false));
    Loop(Pump(AtAngle(m_ImageRightHand[kFlexed], 60), 40, true));
    Loop(Pump(AtAngle(m_ImageHand[kLeftFist], 30), 45, false));
    Loop(Pump(AtAngle(m_ImageHand[kRightFist], 30), 45, true));
}

void UploadRole::ActionWait() {
    SetUp({.decorations = {kMutter}});
    // Only the hands idle here, because IdleHead would move the face while it holds its turn.
    m_CTS.Add(IdleHands());

    const int middle = Screen::Instance().width() / 2;
    // On a screen 1080 wide, a figure at x 300 is left of the middle, 540, and gets -1: the head
    // turns by -20 and the text goes from (-30, 100) to (-110, 200). On the right half it ends at
    // (50, 200).
    const int side = View()->LocalToScreen({0, 0}).x() < middle ? -1 : 1;
    Play(TurnBy(m_ImageIcon, 20 * side, 0.5));

    Node* text = m_Others[kMutter];
    text->SetAnchoredPosition({-30, 100});
    Loop(Tween::Sequence(text)
             .Append(MoveBy(text, {80.0 * side, 100}, 1, Ease::OutSine))
             .Join(FadeIn(text, 0.8))
             .AppendInterval(0.1)
             .Append(FadeOut(text, 0.2))
             .AppendInterval(0.2));
}

void UploadRole::ActionTap() {
    SetUp({});
    const double lean = Random::Range(0.5, 3.0);
    const int spread = Random::Range(10, 30);
    // With a lean of 2 and a spread of 20 the left hand turns from -18 to 12 and the right from 22
    // to -8. Three yoyo loops go out, back and out, so the hands stop at the far end after 0.3
    // seconds.
    Play(TurnBy(AtAngle(m_ImageLeftHand[kHanging], lean - spread), 30, 0.1).SetLoops(3, LoopType::Yoyo));
    Play(TurnBy(AtAngle(m_ImageRightHand[kHanging], lean + spread), -30, 0.1).SetLoops(3, LoopType::Yoyo));
}
