#pragma once

/// The bouncer's room: its walls and bed, and the 60 decorations, each as "deco_<name>" for the room and
/// "deco_icon_<name>" for its shop button (the item on a plate). Three items of a group share a place in the
/// room and differ in colour and shape.
class RoomArt {
public:
    static void Register();
};
