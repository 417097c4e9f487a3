#pragma once

#include "engine/view/label.h"
#include "foundation/widgets/marquee_row.h"
#include "foundation/widgets/y_button.h"

/// A one-line news ticker. Each row rolls in from below, scrolls to its end and back if it is too long, and opens its
/// link when it is tapped.
class YMarquee : public Component {
    Q_OBJECT

public:
    using Row = MarqueeRow;

    double DisplaySecs() const { return m_DisplaySecs; }
    void SetDisplaySecs(double seconds) { m_DisplaySecs = seconds; }
    double ChangeRowSecs() const { return m_ChangeRowSecs; }
    void SetChangeRowSecs(double seconds) { m_ChangeRowSecs = seconds; }
    /// In canvas units per sixtieth of a second.
    double MoveSpeed() const { return m_MoveSpeed; }
    void SetMoveSpeed(double speed) { m_MoveSpeed = speed; }

    void InitMarquee(const QList<Row>& lstMarquee);
    /// Starts from the first row, also when it is running.
    void RunMarquee();

protected:
    void Awake() override;

private:
    Task<> ShowNextRow();
    Task<> RollIn(Row row);
    Task<> ScrollTo(double x);
    void OnClick();

    VIEW_FIELD(Node*, m_MaskRT);
    VIEW_FIELD(Label*, m_Text);
    VIEW_FIELD(YButton*, m_Button);
    OPTIONAL_FIELD(double, m_DisplaySecs, 2);
    OPTIONAL_FIELD(double, m_ChangeRowSecs, 0.5);
    OPTIONAL_FIELD(double, m_MoveSpeed, 5);

    /// Carries the old row out during a roll.
    QPointer<Label> m_Clone;
    QList<Row> m_lstRow;
    int m_iCurrentIndex = -1;
    CancelSource m_CTS;
};
