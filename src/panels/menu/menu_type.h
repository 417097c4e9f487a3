#pragma once

/// The entries that a menu can hold. The keys of their titles are built from these numbers.
enum class MenuType : int {
    Music = 0,
    Sound = 1,
    News = 2,
    Service = 3,
    Language = 4,
    Transfer = 5,
    Privacy = 6,
    Agreement = 7,
    FullScreen = 8,
    Logout = 9,
    Home = 10,
    Exit = 11,
    Password = 12,
    Note = 13,
    // A game's own menu gives these their looks and their actions.
    GameCustom1 = 100,
    GameCustom2 = 101,
    GameCustom3 = 102,
};
