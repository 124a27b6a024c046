#pragma once
// The DOS key codes, as the BIOS keyboard gives them. A plain key reads as
// its character code (Key...); an extended key reads as 0 and then its scan
// code (Scan...). A scan code also names the key's position, which the
// keyboard keeps beside a plain key's character.

#include <array>
#include <cstdint>

// Plain keys that type no printable character. Ctrl and a letter gives 1
// for A up to 26 for Z.
inline constexpr std::uint8_t KeyBackspace = 8;
inline constexpr std::uint8_t KeyTab = 9;
inline constexpr std::uint8_t KeyCtrlEnter = 10;  // line feed
inline constexpr std::uint8_t KeyEnter = 13;
inline constexpr std::uint8_t KeyEsc = 27;
inline constexpr std::uint8_t KeySpace = 32;
inline constexpr std::uint8_t KeyCtrlBackspace = 127;

// Positions of the main keys. Alt-Esc and Alt-Backspace read as the scan
// code of their key, and so does Shift-Tab.
inline constexpr std::uint8_t ScanEsc = 1;
inline constexpr std::uint8_t ScanDigit1 = 2;  // the digit row: 1..9, then 0 as 11
inline constexpr std::uint8_t ScanMinus = 12;
inline constexpr std::uint8_t ScanEquals = 13;
inline constexpr std::uint8_t ScanBackspace = 14;
inline constexpr std::uint8_t ScanTab = 15;
inline constexpr std::uint8_t ScanLeftBracket = 26;
inline constexpr std::uint8_t ScanRightBracket = 27;
inline constexpr std::uint8_t ScanEnter = 28;
inline constexpr std::uint8_t ScanSemicolon = 39;
inline constexpr std::uint8_t ScanApostrophe = 40;
inline constexpr std::uint8_t ScanGrave = 41;
inline constexpr std::uint8_t ScanBackslash = 43;
inline constexpr std::uint8_t ScanComma = 51;
inline constexpr std::uint8_t ScanPeriod = 52;
inline constexpr std::uint8_t ScanSlash = 53;
inline constexpr std::uint8_t ScanKeypadStar = 55;
inline constexpr std::uint8_t ScanSpace = 57;
inline constexpr std::uint8_t ScanKeypadMinus = 74;
inline constexpr std::uint8_t ScanKeypadPlus = 78;

// Alt and a letter: the scan code of the letter's key.
inline constexpr std::uint8_t ScanAltQ = 16;
inline constexpr std::uint8_t ScanAltW = 17;
inline constexpr std::uint8_t ScanAltE = 18;
inline constexpr std::uint8_t ScanAltR = 19;
inline constexpr std::uint8_t ScanAltT = 20;
inline constexpr std::uint8_t ScanAltY = 21;
inline constexpr std::uint8_t ScanAltU = 22;
inline constexpr std::uint8_t ScanAltI = 23;
inline constexpr std::uint8_t ScanAltO = 24;
inline constexpr std::uint8_t ScanAltP = 25;
inline constexpr std::uint8_t ScanAltA = 30;
inline constexpr std::uint8_t ScanAltS = 31;
inline constexpr std::uint8_t ScanAltD = 32;
inline constexpr std::uint8_t ScanAltF = 33;
inline constexpr std::uint8_t ScanAltG = 34;
inline constexpr std::uint8_t ScanAltH = 35;
inline constexpr std::uint8_t ScanAltJ = 36;
inline constexpr std::uint8_t ScanAltK = 37;
inline constexpr std::uint8_t ScanAltL = 38;
inline constexpr std::uint8_t ScanAltZ = 44;
inline constexpr std::uint8_t ScanAltX = 45;
inline constexpr std::uint8_t ScanAltC = 46;
inline constexpr std::uint8_t ScanAltV = 47;
inline constexpr std::uint8_t ScanAltB = 48;
inline constexpr std::uint8_t ScanAltN = 49;
inline constexpr std::uint8_t ScanAltM = 50;
// The same, A..Z in alphabetical order.
inline constexpr std::array<std::uint8_t, 26> LetterScanCodes = {
    ScanAltA, ScanAltB, ScanAltC, ScanAltD, ScanAltE, ScanAltF, ScanAltG, ScanAltH, ScanAltI,
    ScanAltJ, ScanAltK, ScanAltL, ScanAltM, ScanAltN, ScanAltO, ScanAltP, ScanAltQ, ScanAltR,
    ScanAltS, ScanAltT, ScanAltU, ScanAltV, ScanAltW, ScanAltX, ScanAltY, ScanAltZ};

// Function keys. Each of the four rows counts on by one from F1 to F10.
inline constexpr std::uint8_t ScanF1 = 59;
inline constexpr std::uint8_t ScanF2 = 60;
inline constexpr std::uint8_t ScanF3 = 61;
inline constexpr std::uint8_t ScanF4 = 62;
inline constexpr std::uint8_t ScanF5 = 63;
inline constexpr std::uint8_t ScanF6 = 64;
inline constexpr std::uint8_t ScanF7 = 65;
inline constexpr std::uint8_t ScanF8 = 66;
inline constexpr std::uint8_t ScanF9 = 67;
inline constexpr std::uint8_t ScanF10 = 68;
inline constexpr std::uint8_t ScanShiftF1 = 84;
inline constexpr std::uint8_t ScanCtrlF1 = 94;
inline constexpr std::uint8_t ScanAltF1 = 104;
// F11 and F12 came later and count on by two: F11, F12, Shift-F11, ...
inline constexpr std::uint8_t ScanF11 = 133;
inline constexpr std::uint8_t ScanF12 = 134;
inline constexpr std::uint8_t ScanShiftF11 = 135;
inline constexpr std::uint8_t ScanCtrlF11 = 137;
inline constexpr std::uint8_t ScanAltF11 = 139;

// The cursor keys, which are also the keypad without Num Lock.
inline constexpr std::uint8_t ScanHome = 71;
inline constexpr std::uint8_t ScanUp = 72;
inline constexpr std::uint8_t ScanPgUp = 73;
inline constexpr std::uint8_t ScanLeft = 75;
inline constexpr std::uint8_t ScanCentre = 76;  // keypad 5
inline constexpr std::uint8_t ScanRight = 77;
inline constexpr std::uint8_t ScanEnd = 79;
inline constexpr std::uint8_t ScanDown = 80;
inline constexpr std::uint8_t ScanPgDn = 81;
inline constexpr std::uint8_t ScanInsert = 82;
inline constexpr std::uint8_t ScanDelete = 83;

// Ctrl combinations.
inline constexpr std::uint8_t ScanCtrlLeft = 115;
inline constexpr std::uint8_t ScanCtrlRight = 116;
inline constexpr std::uint8_t ScanCtrlEnd = 117;
inline constexpr std::uint8_t ScanCtrlPgDn = 118;
inline constexpr std::uint8_t ScanCtrlHome = 119;
inline constexpr std::uint8_t ScanCtrlPgUp = 132;
inline constexpr std::uint8_t ScanCtrlUp = 141;
inline constexpr std::uint8_t ScanCtrlCentre = 143;
inline constexpr std::uint8_t ScanCtrlDown = 145;
inline constexpr std::uint8_t ScanCtrlInsert = 146;
inline constexpr std::uint8_t ScanCtrlDelete = 147;
inline constexpr std::uint8_t ScanCtrlTab = 148;

// Alt combinations besides the letters.
inline constexpr std::uint8_t ScanAlt1 = 120;  // the digit row: Alt-1..Alt-9, then Alt-0 as 129
inline constexpr std::uint8_t ScanAltMinus = 130;
inline constexpr std::uint8_t ScanAltEquals = 131;
inline constexpr std::uint8_t ScanAltHome = 151;
inline constexpr std::uint8_t ScanAltUp = 152;
inline constexpr std::uint8_t ScanAltPgUp = 153;
inline constexpr std::uint8_t ScanAltLeft = 155;
inline constexpr std::uint8_t ScanAltRight = 157;
inline constexpr std::uint8_t ScanAltEnd = 159;
inline constexpr std::uint8_t ScanAltDown = 160;
inline constexpr std::uint8_t ScanAltPgDn = 161;
inline constexpr std::uint8_t ScanAltInsert = 162;
inline constexpr std::uint8_t ScanAltDelete = 163;
inline constexpr std::uint8_t ScanAltTab = 165;
