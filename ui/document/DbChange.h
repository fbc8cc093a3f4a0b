// What a step did to the database, as the window needs to know it after the step ran, was undone or was
// redone: which page and row it concerns, and what to repaint there.
#pragma once

#include <cstdint>

struct DbChange {
    enum class Page { Channels, Satellites, Favourites };
    Page page = Page::Channels;

    // Channels: the view the step acted in (kind, and the favourite list or -1), the channel whose row
    // to show or the row itself, and what changed.
    uint8_t viewKind = 0;
    int favList = -1;
    int channel = -1;
    int row = 0;
    bool viewReshaped = false;  // channels came, went or changed their order: the view is rebuilt
    bool transponder = false;   // a transponder's fields: every row on it
    bool favMembers = false;    // the members of favList: the boxes

    // Satellites: the satellite to show, the entry (from 0) or -1, and what changed.
    unsigned satellite = 0;
    int entry = -1;
    int entryFrom = -1;          // an edited entry moved from this row to `entry`: the rows between
    bool listReshaped = false;   // entries came or went
    bool satelliteList = false;  // names, positions or order of the satellites: the boxes are refilled

    // Favourites: the lists were added or renamed. On any page: the lists' names or count changed.
    bool favLists = false;
    // Lists went or moved: the favourite box selects favList (-1 none) and the channel page follows it.
    bool favListsReshaped = false;

    // The whole database was replaced (a backup restored, or that undone): every page is filled again.
    bool wholeDb = false;
};
