#pragma once

/// The home screens' controls: the round plates and icons of the right-hand column, the bottom sheets of the
/// shop and the confirmation, tabs, check marks, price tags, badges, counters and the bouncer's balloon.
class HomeUiArt {
public:
    static void Register();
};
