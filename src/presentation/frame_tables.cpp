// The frame tables of the nine sprite sheets, in image pixels (x0, y0, x1, y1), y downward.
// The sheets themselves are painted by tools/gen_sprites from these very rectangles, which are
// kept two pixels apart so that nearest filtering never picks up a neighbour's texels.
#include "presentation/frame_tables.h"

const FrameRect room_frames[] = {
    {11, 10, 260, 259},       // 0 corner, top left
    {1051, 10, 1110, 229},    // 1 wall, top
    {271, 10, 520, 259},      // 2 corner, top right
    {1441, 10, 1516, 126},    // 3 door, left
    {1189, 148, 1305, 223},   // 4 door, top
    {1526, 10, 1601, 126},    // 5 door, right
    {1189, 10, 1408, 69},     // 6 wall, left
    {281, 272, 337, 328},     // 7 floor
    {1189, 79, 1408, 138},    // 8 wall, right
    {1315, 148, 1431, 223},   // 9 door, bottom
    {531, 10, 780, 259},      // 10 corner, bottom left
    {1120, 10, 1179, 229},    // 11 wall, bottom
    {791, 10, 1040, 259},     // 12 corner, bottom right
    {622, 438, 680, 496},     // 13 chest
    {686, 438, 744, 496},     // 14 open chest
    {750, 438, 808, 496},     // 15 stone block
    {814, 438, 872, 496},     // 16 floor switch, pressed
    {878, 438, 936, 496},     // 17 floor switch, raised
    {942, 438, 1000, 496},    // 18 crate
    {1006, 438, 1064, 496},   // 19 urn
    {1070, 438, 1128, 496},   // 20 statue
    {1134, 438, 1192, 496},   // 21 spikes
    {622, 502, 680, 560},     // 22 gem 1, glint 1
    {686, 502, 744, 560},     // 23 gem 1, glint 2
    {750, 502, 808, 560},     // 24 gem 1, glint 3
    {814, 502, 872, 560},     // 25 gem 2, glint 1
    {878, 502, 936, 560},     // 26 gem 2, glint 2
    {942, 502, 1000, 560},    // 27 gem 2, glint 3
    {1006, 502, 1064, 560},   // 28 gem 3, glint 1
    {1070, 502, 1128, 560},   // 29 gem 3, glint 2
    {1134, 502, 1192, 560},   // 30 gem 3, glint 3
    {1198, 502, 1256, 560},   // 31 gem 4, glint 1
    {1262, 502, 1320, 560},   // 32 gem 4, glint 2
    {1326, 502, 1384, 560},   // 33 gem 4, glint 3
    {1390, 502, 1448, 560},   // 34 gem 5, glint 1
    {1454, 502, 1512, 560},   // 35 gem 5, glint 2
    {1518, 502, 1576, 560},   // 36 gem 5, glint 3
    {1198, 438, 1256, 496},   // 37 key
    {1611, 10, 1640, 39},     // 38 arrow up
    {1650, 10, 1679, 39},     // 39 arrow right
    {1689, 10, 1718, 39},     // 40 arrow down
    {1728, 10, 1757, 39},     // 41 arrow left
    {1852, 2, 1868, 18},      // 42 fireball up
    {1852, 22, 1868, 38},     // 43 fireball right
    {1852, 42, 1868, 58},     // 44 fireball down
    {1852, 62, 1868, 78},     // 45 fireball left
    {1390, 438, 1448, 496},   // 46 bomb, fuse
    {1454, 438, 1512, 496},   // 47 bomb, lit
    {750, 584, 808, 642},     // 48 blast 1
    {814, 584, 872, 642},     // 49 blast 2
    {878, 584, 936, 642},     // 50 blast 3
    {942, 584, 1000, 642},    // 51 blast 4
    {1006, 584, 1064, 642},   // 52 blast 5
    {1070, 584, 1128, 642},   // 53 blast 6
    {1134, 584, 1192, 642},   // 54 blast 7
    {686, 584, 744, 622},     // 55 view marker
    {1262, 438, 1320, 496},   // 56 lever, off
    {1326, 438, 1384, 496},   // 57 lever, on
    {686, 627, 744, 685},     // 58 mini-map cell
    {0, 0, 0, 0},             // 59 empty
};

const FrameRect link_frames[] = {
    {0, 0, 0, 0},             // 0 never drawn
    {0, 0, 0, 0},             // 1 never drawn
    {0, 0, 0, 0},             // 2 never drawn
    {0, 0, 0, 0},             // 3 never drawn
    {0, 0, 0, 0},             // 4 never drawn
    {169, 6, 207, 46},        // 5 sword up 1
    {213, 6, 251, 46},        // 6 sword up 2
    {257, 6, 295, 46},        // 7 sword up 3
    {301, 6, 339, 46},        // 8 sword up 4
    {345, 6, 383, 46},        // 9 sword up 5
    {389, 6, 427, 46},        // 10 sword up 6
    {433, 6, 471, 46},        // 11 sword up 7
    {0, 0, 0, 0},             // 12 never drawn
    {0, 0, 0, 0},             // 13 never drawn
    {0, 0, 0, 0},             // 14 never drawn
    {0, 0, 0, 0},             // 15 never drawn
    {0, 0, 0, 0},             // 16 never drawn
    {0, 0, 0, 0},             // 17 never drawn
    {0, 0, 0, 0},             // 18 never drawn
    {0, 0, 0, 0},             // 19 never drawn
    {0, 0, 0, 0},             // 20 never drawn
    {0, 0, 0, 0},             // 21 never drawn
    {0, 0, 0, 0},             // 22 never drawn
    {0, 0, 0, 0},             // 23 never drawn
    {0, 0, 0, 0},             // 24 never drawn
    {169, 52, 207, 92},       // 25 sword sideways 1
    {213, 52, 251, 92},       // 26 sword sideways 2
    {257, 52, 295, 92},       // 27 sword sideways 3
    {301, 52, 339, 92},       // 28 sword sideways 4
    {345, 52, 383, 92},       // 29 sword sideways 5
    {389, 52, 427, 92},       // 30 sword sideways 6
    {433, 52, 471, 92},       // 31 sword sideways 7
    {0, 0, 0, 0},             // 32 never drawn
    {0, 0, 0, 0},             // 33 never drawn
    {0, 0, 0, 0},             // 34 never drawn
    {0, 0, 0, 0},             // 35 never drawn
    {0, 0, 0, 0},             // 36 never drawn
    {0, 0, 0, 0},             // 37 never drawn
    {0, 0, 0, 0},             // 38 never drawn
    {0, 0, 0, 0},             // 39 never drawn
    {0, 0, 0, 0},             // 40 never drawn
    {0, 0, 0, 0},             // 41 never drawn
    {0, 0, 0, 0},             // 42 never drawn
    {0, 0, 0, 0},             // 43 never drawn
    {0, 0, 0, 0},             // 44 never drawn
    {169, 98, 207, 138},      // 45 sword down 1
    {213, 98, 251, 138},      // 46 sword down 2
    {257, 98, 295, 138},      // 47 sword down 3
    {301, 98, 339, 138},      // 48 sword down 4
    {345, 98, 383, 138},      // 49 sword down 5
    {389, 98, 427, 138},      // 50 sword down 6
    {433, 98, 471, 138},      // 51 sword down 7
    {0, 0, 0, 0},             // 52 never drawn
    {0, 0, 0, 0},             // 53 never drawn
    {0, 0, 0, 0},             // 54 never drawn
    {0, 0, 0, 0},             // 55 never drawn
    {0, 0, 0, 0},             // 56 never drawn
    {0, 0, 0, 0},             // 57 never drawn
    {0, 0, 0, 0},             // 58 never drawn
    {0, 0, 0, 0},             // 59 never drawn
    {9, 187, 27, 211},        // 60 walk up 1
    {33, 187, 51, 211},       // 61 walk up 2
    {57, 187, 75, 211},       // 62 walk up 3
    {81, 187, 99, 211},       // 63 walk up 4
    {105, 187, 123, 211},     // 64 walk up 5
    {129, 187, 147, 211},     // 65 walk up 6
    {9, 216, 27, 240},        // 66 walk sideways 1
    {33, 216, 51, 240},       // 67 walk sideways 2
    {57, 216, 75, 240},       // 68 walk sideways 3
    {81, 216, 99, 240},       // 69 walk sideways 4
    {105, 216, 123, 240},     // 70 walk sideways 5
    {129, 216, 147, 240},     // 71 walk sideways 6
    {7, 245, 25, 274},        // 72 walk down 1
    {31, 245, 49, 274},       // 73 walk down 2
    {55, 245, 73, 274},       // 74 walk down 3
    {79, 245, 97, 274},       // 75 walk down 4
    {103, 245, 121, 274},     // 76 walk down 5
    {127, 245, 145, 274},     // 77 walk down 6
    {0, 0, 0, 0},             // 78 never drawn
    {0, 0, 0, 0},             // 79 never drawn
    {0, 0, 0, 0},             // 80 never drawn
    {0, 0, 0, 0},             // 81 never drawn
    {0, 0, 0, 0},             // 82 never drawn
    {0, 0, 0, 0},             // 83 never drawn
    {180, 187, 198, 211},     // 84 shoot up 1
    {204, 187, 222, 211},     // 85 shoot up 2
    {228, 187, 246, 211},     // 86 shoot up 3
    {252, 187, 270, 211},     // 87 shoot up 4
    {276, 187, 294, 211},     // 88 shoot up 5
    {300, 187, 318, 211},     // 89 shoot up 6
    {180, 216, 198, 240},     // 90 shoot sideways 1
    {204, 216, 222, 240},     // 91 shoot sideways 2
    {228, 216, 246, 240},     // 92 shoot sideways 3
    {252, 216, 270, 240},     // 93 shoot sideways 4
    {276, 216, 294, 240},     // 94 shoot sideways 5
    {300, 216, 318, 240},     // 95 shoot sideways 6
    {180, 245, 198, 274},     // 96 shoot down 1
    {204, 245, 222, 274},     // 97 shoot down 2
    {228, 245, 246, 274},     // 98 shoot down 3
    {252, 245, 270, 274},     // 99 shoot down 4
    {276, 245, 294, 274},     // 100 shoot down 5
    {300, 245, 318, 274},     // 101 shoot down 6
    {340, 187, 358, 211},     // 102 throw up 1
    {364, 187, 382, 211},     // 103 throw up 2
    {388, 187, 406, 211},     // 104 throw up 3
    {412, 187, 430, 211},     // 105 throw up 4
    {436, 187, 454, 211},     // 106 throw up 5
    {460, 187, 478, 211},     // 107 throw up 6
    {340, 216, 358, 240},     // 108 throw sideways 1
    {364, 216, 382, 240},     // 109 throw sideways 2
    {388, 216, 406, 240},     // 110 throw sideways 3
    {412, 216, 430, 240},     // 111 throw sideways 4
    {436, 216, 454, 240},     // 112 throw sideways 5
    {460, 216, 478, 240},     // 113 throw sideways 6
    {340, 245, 358, 274},     // 114 throw down 1
    {364, 245, 382, 274},     // 115 throw down 2
    {388, 245, 406, 274},     // 116 throw down 3
    {412, 245, 430, 274},     // 117 throw down 4
    {436, 245, 454, 274},     // 118 throw down 5
    {460, 245, 478, 274},     // 119 throw down 6
    {737, 457, 756, 499},     // 120 warhammer up 1
    {762, 457, 781, 499},     // 121 warhammer up 2
    {787, 457, 806, 499},     // 122 warhammer up 3
    {787, 457, 806, 499},     // 123 warhammer up 4 (= 122)
    {762, 457, 781, 499},     // 124 warhammer up 5 (= 121)
    {737, 457, 756, 499},     // 125 warhammer up 6 (= 120)
    {737, 505, 766, 537},     // 126 warhammer sideways 1
    {772, 505, 801, 537},     // 127 warhammer sideways 2
    {807, 505, 836, 537},     // 128 warhammer sideways 3
    {807, 505, 836, 537},     // 129 warhammer sideways 4 (= 128)
    {772, 505, 801, 537},     // 130 warhammer sideways 5 (= 127)
    {737, 505, 766, 537},     // 131 warhammer sideways 6 (= 126)
    {737, 543, 756, 585},     // 132 warhammer down 1
    {762, 543, 781, 585},     // 133 warhammer down 2
    {787, 543, 806, 585},     // 134 warhammer down 3
    {787, 543, 806, 585},     // 135 warhammer down 4 (= 134)
    {762, 543, 781, 585},     // 136 warhammer down 5 (= 133)
    {737, 543, 756, 585},     // 137 warhammer down 6 (= 132)
    {0, 0, 0, 0},             // 138 empty
    {0, 0, 0, 0},             // 139 empty
};

const FrameRect font_frames[] = {
    {70, 187, 105, 232},      // 0 digit 0
    {110, 187, 145, 232},     // 1 digit 1
    {150, 187, 185, 232},     // 2 digit 2
    {190, 187, 225, 232},     // 3 digit 3
    {230, 187, 265, 232},     // 4 digit 4
    {270, 187, 305, 232},     // 5 digit 5
    {310, 187, 345, 232},     // 6 digit 6
    {350, 187, 385, 232},     // 7 digit 7
    {390, 187, 425, 232},     // 8 digit 8
    {430, 187, 465, 232},     // 9 digit 9
    {470, 187, 505, 232},     // 10 "-"
    {475, 0, 515, 44},        // 11 A
    {521, 0, 561, 44},        // 12 B
    {567, 0, 607, 44},        // 13 C
    {613, 0, 653, 44},        // 14 D
    {659, 0, 699, 44},        // 15 E
    {705, 0, 745, 44},        // 16 F
    {751, 0, 791, 44},        // 17 G
    {797, 0, 837, 44},        // 18 H
    {843, 0, 883, 44},        // 19 I
    {889, 0, 929, 44},        // 20 J
    {935, 0, 975, 44},        // 21 K
    {981, 0, 1021, 44},       // 22 L
    {1027, 0, 1067, 44},      // 23 M
    {475, 50, 515, 94},       // 24 N
    {521, 50, 561, 94},       // 25 O
    {567, 50, 607, 94},       // 26 P
    {613, 50, 653, 94},       // 27 Q
    {659, 50, 699, 94},       // 28 R
    {705, 50, 745, 94},       // 29 S
    {751, 50, 791, 94},       // 30 T
    {797, 50, 837, 94},       // 31 U
    {843, 50, 883, 94},       // 32 V
    {889, 50, 929, 94},       // 33 W
    {935, 50, 975, 94},       // 34 X
    {981, 50, 1021, 94},      // 35 Y
    {1027, 50, 1067, 94},     // 36 Z
    {475, 100, 515, 144},     // 37 a
    {521, 100, 561, 144},     // 38 b
    {567, 100, 607, 144},     // 39 c
    {613, 100, 653, 144},     // 40 d
    {659, 100, 699, 144},     // 41 e
    {705, 100, 745, 144},     // 42 f
    {751, 100, 791, 144},     // 43 g
    {797, 100, 837, 144},     // 44 h
    {843, 100, 883, 144},     // 45 i
    {889, 100, 929, 144},     // 46 j
    {935, 100, 975, 144},     // 47 k
    {981, 100, 1021, 144},    // 48 l
    {1027, 100, 1067, 144},   // 49 m
    {475, 240, 515, 284},     // 50 n
    {521, 240, 561, 284},     // 51 o
    {567, 240, 607, 284},     // 52 p
    {613, 240, 653, 284},     // 53 q
    {659, 240, 699, 284},     // 54 r
    {705, 240, 745, 284},     // 55 s
    {751, 240, 791, 284},     // 56 t
    {797, 240, 837, 284},     // 57 u
    {843, 240, 883, 284},     // 58 v
    {889, 240, 929, 284},     // 59 w
    {935, 240, 975, 284},     // 60 x
    {981, 240, 1021, 284},    // 61 y
    {1027, 240, 1067, 284},   // 62 z
    {0, 0, 0, 0},             // 63 never drawn
    {62, 295, 109, 353},      // 64 ":"
    {120, 295, 167, 353},     // 65 "."
    {0, 0, 0, 0},             // 66 empty
    {547, 359, 880, 417},     // 67 panel backdrop
    {0, 0, 0, 0},             // 68 never drawn
    {0, 0, 0, 0},             // 69 empty
    {0, 0, 0, 0},             // 70 empty
    {0, 0, 0, 0},             // 71 empty
    {0, 0, 0, 0},             // 72 never drawn
    {0, 0, 0, 0},             // 73 never drawn
    {0, 0, 0, 0},             // 74 never drawn
    {0, 0, 0, 0},             // 75 never drawn
    {0, 0, 0, 0},             // 76 never drawn
    {0, 0, 0, 0},             // 77 never drawn
    {0, 0, 0, 0},             // 78 never drawn
    {0, 0, 0, 0},             // 79 never drawn
    {0, 0, 0, 0},             // 80 never drawn
    {0, 0, 0, 0},             // 81 never drawn
    {0, 0, 0, 0},             // 82 never drawn
    {0, 0, 0, 0},             // 83 never drawn
    {0, 0, 0, 0},             // 84 never drawn
    {0, 0, 0, 0},             // 85 never drawn
    {0, 0, 0, 0},             // 86 never drawn
    {0, 0, 0, 0},             // 87 never drawn
    {0, 0, 0, 0},             // 88 never drawn
    {0, 0, 0, 0},             // 89 never drawn
    {0, 0, 0, 0},             // 90 never drawn
    {0, 0, 0, 0},             // 91 never drawn
    {0, 0, 0, 0},             // 92 never drawn
    {0, 0, 0, 0},             // 93 never drawn
    {0, 0, 0, 0},             // 94 never drawn
    {0, 0, 0, 0},             // 95 never drawn
    {0, 0, 0, 0},             // 96 never drawn
    {0, 0, 0, 0},             // 97 never drawn
    {0, 0, 0, 0},             // 98 never drawn
    {0, 0, 0, 0},             // 99 never drawn
    {0, 0, 0, 0},             // 100 never drawn
    {0, 0, 0, 0},             // 101 never drawn
    {0, 0, 0, 0},             // 102 empty
    {0, 0, 0, 0},             // 103 empty
};

const FrameRect rupee_frames[] = {
    {23, 32, 58, 97},         // 0 team 0, glint 1
    {68, 32, 103, 97},        // 1 team 0, glint 2
    {113, 32, 148, 97},       // 2 team 0, glint 3
    {23, 107, 58, 172},       // 3 team 1, glint 1
    {68, 107, 103, 172},      // 4 team 1, glint 2
    {113, 107, 148, 172},     // 5 team 1, glint 3
    {23, 182, 58, 247},       // 6 team 2, glint 1
    {68, 182, 103, 247},      // 7 team 2, glint 2
    {113, 182, 148, 247},     // 8 team 2, glint 3
    {23, 257, 58, 322},       // 9 team 3, glint 1
    {68, 257, 103, 322},      // 10 team 3, glint 2
    {113, 257, 148, 322},     // 11 team 3, glint 3
};

const FrameRect enemy_frames[] = {
    {96, 31, 111, 56},        // 0 blue skeleton walk up 1
    {116, 31, 131, 56},       // 1 blue skeleton walk up 2
    {136, 31, 151, 56},       // 2 blue skeleton walk up 3
    {156, 31, 171, 56},       // 3 blue skeleton attack up 1
    {176, 31, 191, 56},       // 4 blue skeleton attack up 2
    {196, 31, 211, 56},       // 5 blue skeleton attack up 3
    {216, 31, 231, 56},       // 6 blue skeleton walk right 1
    {236, 31, 251, 56},       // 7 blue skeleton walk right 2
    {256, 31, 271, 56},       // 8 blue skeleton walk right 3
    {276, 31, 291, 56},       // 9 blue skeleton attack right 1
    {296, 31, 311, 56},       // 10 blue skeleton attack right 2
    {316, 31, 331, 56},       // 11 blue skeleton attack right 3
    {96, 3, 111, 28},         // 12 blue skeleton walk down 1
    {116, 3, 131, 28},        // 13 blue skeleton walk down 2
    {136, 3, 151, 28},        // 14 blue skeleton walk down 3
    {156, 3, 171, 28},        // 15 blue skeleton attack down 1
    {176, 3, 191, 28},        // 16 blue skeleton attack down 2
    {196, 3, 211, 28},        // 17 blue skeleton attack down 3
    {216, 3, 231, 28},        // 18 blue skeleton walk left 1
    {236, 3, 251, 28},        // 19 blue skeleton walk left 2
    {256, 3, 271, 28},        // 20 blue skeleton walk left 3
    {276, 3, 291, 28},        // 21 blue skeleton attack left 1
    {296, 3, 311, 28},        // 22 blue skeleton attack left 2
    {316, 3, 331, 28},        // 23 blue skeleton attack left 3
    {340, 31, 355, 56},       // 24 red skeleton walk up 1
    {360, 31, 375, 56},       // 25 red skeleton walk up 2
    {380, 31, 395, 56},       // 26 red skeleton walk up 3
    {400, 31, 415, 56},       // 27 red skeleton attack up 1
    {420, 31, 435, 56},       // 28 red skeleton attack up 2
    {440, 31, 455, 56},       // 29 red skeleton attack up 3
    {460, 31, 475, 56},       // 30 red skeleton walk right 1
    {480, 31, 495, 56},       // 31 red skeleton walk right 2
    {500, 31, 515, 56},       // 32 red skeleton walk right 3
    {520, 31, 535, 56},       // 33 red skeleton attack right 1
    {540, 31, 555, 56},       // 34 red skeleton attack right 2
    {560, 31, 575, 56},       // 35 red skeleton attack right 3
    {340, 3, 355, 28},        // 36 red skeleton walk down 1
    {360, 3, 375, 28},        // 37 red skeleton walk down 2
    {380, 3, 395, 28},        // 38 red skeleton walk down 3
    {400, 3, 415, 28},        // 39 red skeleton attack down 1
    {420, 3, 435, 28},        // 40 red skeleton attack down 2
    {440, 3, 455, 28},        // 41 red skeleton attack down 3
    {460, 3, 475, 28},        // 42 red skeleton walk left 1
    {480, 3, 495, 28},        // 43 red skeleton walk left 2
    {500, 3, 515, 28},        // 44 red skeleton walk left 3
    {520, 3, 535, 28},        // 45 red skeleton attack left 1
    {540, 3, 555, 28},        // 46 red skeleton attack left 2
    {560, 3, 575, 28},        // 47 red skeleton attack left 3
    {96, 92, 119, 116},       // 48 eyegore walk up 1
    {124, 92, 147, 116},      // 49 eyegore walk up 2
    {152, 92, 175, 116},      // 50 eyegore walk up 3
    {180, 92, 203, 116},      // 51 eyegore walk right 1
    {208, 92, 231, 116},      // 52 eyegore walk right 2
    {236, 92, 259, 116},      // 53 eyegore walk right 3
    {96, 62, 119, 86},        // 54 eyegore walk down 1
    {124, 62, 147, 86},       // 55 eyegore walk down 2
    {152, 62, 175, 86},       // 56 eyegore walk down 3
    {180, 62, 203, 86},       // 57 eyegore walk left 1
    {208, 62, 231, 86},       // 58 eyegore walk left 2
    {236, 62, 259, 86},       // 59 eyegore walk left 3
    {264, 92, 287, 116},      // 60 eyegore attack up 1
    {292, 92, 315, 116},      // 61 eyegore attack up 2
    {320, 92, 343, 116},      // 62 eyegore attack up 3
    {348, 92, 371, 116},      // 63 eyegore attack right 1
    {376, 92, 399, 116},      // 64 eyegore attack right 2
    {404, 92, 427, 116},      // 65 eyegore attack right 3
    {264, 62, 287, 86},       // 66 eyegore attack down 1
    {292, 62, 315, 86},       // 67 eyegore attack down 2
    {320, 62, 343, 86},       // 68 eyegore attack down 3
    {0, 0, 0, 0},             // 69 eyegore attack left 1, empty
    {0, 0, 0, 0},             // 70 eyegore attack left 2, empty
    {0, 0, 0, 0},             // 71 eyegore attack left 3, empty
};

const FrameRect navi_frames[] = {
    {0, 52, 15, 63},          // 0 team 0, flutter 1
    {20, 52, 35, 63},         // 1 team 0, flutter 2
    {40, 52, 55, 63},         // 2 team 0, flutter 3
    {60, 52, 75, 63},         // 3 team 0, flutter 4
    {80, 52, 95, 63},         // 4 team 0, flutter 5
    {100, 52, 115, 63},       // 5 team 0, flutter 6
    {0, 68, 15, 79},          // 6 team 1, flutter 1
    {20, 68, 35, 79},         // 7 team 1, flutter 2
    {40, 68, 55, 79},         // 8 team 1, flutter 3
    {60, 68, 75, 79},         // 9 team 1, flutter 4
    {80, 68, 95, 79},         // 10 team 1, flutter 5
    {100, 68, 115, 79},       // 11 team 1, flutter 6
    {0, 84, 15, 95},          // 12 team 2, flutter 1
    {20, 84, 35, 95},         // 13 team 2, flutter 2
    {40, 84, 55, 95},         // 14 team 2, flutter 3
    {60, 84, 75, 95},         // 15 team 2, flutter 4
    {80, 84, 95, 95},         // 16 team 2, flutter 5
    {100, 84, 115, 95},       // 17 team 2, flutter 6
    {0, 100, 15, 111},        // 18 team 3, flutter 1
    {20, 100, 35, 111},       // 19 team 3, flutter 2
    {40, 100, 55, 111},       // 20 team 3, flutter 3
    {60, 100, 75, 111},       // 21 team 3, flutter 4
    {80, 100, 95, 111},       // 22 team 3, flutter 5
    {100, 100, 115, 111},     // 23 team 3, flutter 6
    {0, 0, 0, 0},             // 24 never drawn
    {0, 0, 0, 0},             // 25 never drawn
    {0, 0, 0, 0},             // 26 never drawn
    {0, 0, 0, 0},             // 27 never drawn
};

const FrameRect* const slot_frame_tables[] = {
    room_frames, link_frames,  link_frames,  link_frames, link_frames,
    font_frames, rupee_frames, enemy_frames, navi_frames,
};

const uint16_t slot_frame_counts[] = {
    room_frame_count, link_frame_count,  link_frame_count,  link_frame_count, link_frame_count,
    font_frame_count, rupee_frame_count, enemy_frame_count, navi_frame_count,
};

static_assert(sizeof(room_frames) / sizeof(FrameRect) == room_frame_count,
              "the room table has 60 entries");
static_assert(sizeof(link_frames) / sizeof(FrameRect) == link_frame_count,
              "the link table has 140 entries");
static_assert(sizeof(font_frames) / sizeof(FrameRect) == font_frame_count,
              "the font table has 104 entries");
static_assert(sizeof(rupee_frames) / sizeof(FrameRect) == rupee_frame_count,
              "the rupee table has 12 entries");
static_assert(sizeof(enemy_frames) / sizeof(FrameRect) == enemy_frame_count,
              "the enemy table has 72 entries");
static_assert(sizeof(navi_frames) / sizeof(FrameRect) == navi_frame_count,
              "the navi table has 28 entries");
static_assert(sizeof(slot_frame_tables) / sizeof(slot_frame_tables[0]) == TextureId::count,
              "one frame table per texture slot");
static_assert(sizeof(slot_frame_counts) / sizeof(slot_frame_counts[0]) == TextureId::count,
              "one entry count per texture slot");
