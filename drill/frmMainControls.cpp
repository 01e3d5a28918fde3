/*
 * Keeps the drill window's designed controls in one constant table in creation order, together
 * with the eight creation steps that cut that table into slices, and hands both out read-only.
 * frmMain::CreateControls calls its eight creation steps in order. Each step turns its 1-based,
 * inclusive range into a start and a count within the table, so {31, 60} becomes the table's start
 * plus 30, with 30 controls. In the table, every control that another names as its parent comes
 * earlier than that child, so a parent is always created in the same step or an earlier one. Once
 * all steps have run, the whole table sets the tab order and the bindings are applied.
 */
#include "drill/frmMainTables.h"

#include "appearance/PictureResources.h"

#include <algorithm>

namespace {

using K = plat::Kind;

// The drill window's controls in creation order, one line per control:
// kind, name, parent ("" the window), left, top, width, height in window
// coordinates whatever the parent, tab index (-1 none), caption or text,
// visible, enabled, the designed values that differ from the kind's
// defaults, and a canvas's designed backdrop. The number in front of each
// line is its creation number. Texts are kept exactly as designed, blanks
// and misspellings included.
const plat::ControlSpec kControls[] = {
    // hidden entry and print buttons, never shown
    /*  1 */ {K::PushButton, "cmdPrint2", "", 1297, 205, 111, 21, 61, "Print", false, true, ""},
    /*  2 */ {K::PushButton, "cmdReset", "cmdPrint2", 1302, 207, 29, 12, 75, "T", false, true, "Default"},
    // status bar along the bottom edge
    /*  3 */ {K::GroupBox, "GroupBox1", "", 2, 718, 1278, 39, 63, "", true, true, ""},
    /*  4 */ {K::GroupBox, "GroupBox3", "GroupBox1", 467, 727, 48, 25, 2, "", true, true, ""},
    /*  5 */ {K::Label, "txtTimer2", "GroupBox3", 471, 732, 44, 17, 0, "00:00", true, true, "Bold; TextAlign=1"},
    /*  6 */ {K::ProgressBar, "ProgressBar1", "GroupBox1", 228, 733, 219, 11, -1, "", true, true, ""},
    /*  7 */ {K::GroupBox, "GroupBox4", "GroupBox1", 15, 727, 201, 25, 3, "", true, true, ""},
    /*  8 */ {K::Label, "txtOption", "GroupBox4", 20, 732, 186, 16, 0, "", true, true, "TextAlign=1"},
    /*  9 */ {K::GroupBox, "GroupBox5", "GroupBox1", 532, 727, 392, 25, 8, "", true, true, ""},
    /* 10 */ {K::Label, "txtDate", "GroupBox5", 540, 732, 186, 16, 0, "", true, true, "TextAlign=1"},
    /* 11 */ {K::Label, "lblTime", "GroupBox5", 829, 732, 87, 18, 3, "lblTime", true, true, "Bold; TextAlign=2"},
    /* 12 */ {K::Label, "lblDate", "GroupBox5", 641, 732, 213, 16, 4, "lblDate", true, true, "Bold"},
    /* 13 */ {K::Label, "lbl2", "GroupBox5", 540, 732, 98, 16, 5, "Session Start: ", true, true, "Bold; TextAlign=1"},
    /* 14 */ {K::PopupArrow, "PopupArrow1", "GroupBox1", 457, 734, 11, 13, 11, "", true, true, ""},
    /* 15 */ {K::PopupArrow, "PopupArrow2", "GroupBox1", 519, 734, 10, 16, 12, "", true, true, "Facing=1"},
    /* 16 */ {K::GroupBox, "GroupBox6", "GroupBox1", 926, 727, 133, 25, 13, "", true, true, ""},
    /* 17 */ {K::Label, "lblQuillmoor", "GroupBox6", 929, 732, 126, 16, 0, "Quillmoor Software", true, true, "TextAlign=1"},
    /* 18 */ {K::GroupBox, "GroupBox8", "GroupBox1", 1065, 727, 41, 25, 18, "", true, true, ""},
    /* 19 */ {K::Label, "lblX", "GroupBox8", 1074, 732, 24, 16, 0, "", true, true, "Bold; TextAlign=1"},
    /* 20 */ {K::GroupBox, "GroupBox7", "GroupBox1", 1110, 727, 75, 24, 19, "", true, true, ""},
    /* 21 */ {K::Label, "lblState", "GroupBox7", 1114, 732, 65, 16, 0, "Locked", true, true, "Bold; TextAlign=1; Multiline"},
    /* 22 */ {K::Label, "txtSet", "GroupBox1", 1233, 730, 33, 16, 20, "txtSet", true, true, "TextAlign=1"},
    /* 23 */ {K::Label, "lblB", "GroupBox1", 1191, 732, 33, 16, 21, "B", true, true, "Bold; TextAlign=1"},
    // hidden state fields
    /* 24 */ {K::TextField, "txtN", "", 1320, 547, 76, 22, 64, "", false, true, ""},
    // hidden entry and print buttons, never shown
    /* 25 */ {K::PushButton, "PushButton2", "", 1297, 157, 125, 22, 66, "Print Nootes", false, true, ""},
    // hidden state fields
    /* 26 */ {K::TextField, "txtTimer", "", 1277, 78, 119, 22, 71, "", false, true, ""},
    // score box, top right
    /* 27 */ {K::GroupBox, "grp1", "", 979, 1, 289, 59, 78, "", true, true, ""},
    /* 28 */ {K::TextField, "txtCorrect", "grp1", 989, 27, 60, 20, 0, "", true, true, "ReadOnly; Alignment=3"},
    /* 29 */ {K::Label, "lblScore", "grp1", 1204, 7, 48, 20, 1, "Score", true, true, "TextAlign=1"},
    /* 30 */ {K::Label, "lblCount2", "grp1", 1138, 7, 48, 20, 2, "Count", true, true, "TextAlign=1"},
    /* 31 */ {K::Label, "lblIncorrect", "grp1", 1065, 7, 58, 20, 3, "Incorrect", true, true, ""},
    /* 32 */ {K::Label, "lblCorrect", "grp1", 994, 7, 48, 20, 4, "Correct", true, true, "TextAlign=1"},
    /* 33 */ {K::TextField, "txtScore", "grp1", 1201, 27, 54, 20, 5, "", true, true, "ReadOnly; Alignment=3"},
    /* 34 */ {K::TextField, "txtCount1", "grp1", 1135, 27, 54, 20, 6, "", true, true, "ReadOnly; Alignment=3"},
    /* 35 */ {K::TextField, "txtIncorrect", "grp1", 1067, 27, 54, 20, 7, "", true, true, "ReadOnly; Alignment=3"},
    // memory box (hidden; the Notes button shows it)
    /* 36 */ {K::GroupBox, "grp2", "", 851, 246, 348, 91, 86, "", false, true, ""},
    /* 37 */ {K::TextField, "txtX", "grp2", 1073, 251, 26, 21, 0, "", true, true, "ReadOnly; Alignment=2"},
    /* 38 */ {K::TextField, "txtElephant", "grp2", 1073, 278, 26, 21, 1, "", true, true, "ReadOnly; Alignment=2"},
    /* 39 */ {K::TextField, "txtSnoop", "grp2", 1073, 305, 26, 21, 2, "", true, true, "ReadOnly; Alignment=2"},
    /* 40 */ {K::Label, "sta11", "grp2", 866, 251, 197, 15, 3, "Question Memory/High Scores", true, true, "Multiline"},
    /* 41 */ {K::Label, "sta12", "grp2", 866, 278, 114, 15, 4, "Elephant Memory", true, true, "Multiline"},
    /* 42 */ {K::Label, "lblSnoop", "grp2", 866, 305, 84, 15, 5, "Snoop", true, true, "Multiline"},
    /* 43 */ {K::TextField, "txtRemember", "grp2", 995, 299, 26, 21, 6, "", false, true, "ReadOnly"},
    /* 44 */ {K::Label, "StaticText14", "grp2", 866, 332, 87, 23, 7, "Remember", false, true, "Multiline"},
    /* 45 */ {K::PushButton, "cmdClearSnoop", "grp2", 1119, 307, 52, 18, 8, "Clear", true, true, ""},
    /* 46 */ {K::PushButton, "cmdClearMemory", "grp2", 1119, 253, 52, 18, 9, "Clear", true, true, ""},
    /* 47 */ {K::PushButton, "cmdClearElephant", "grp2", 1119, 280, 52, 18, 10, "Clear", true, true, ""},
    // hidden entry and print buttons, never shown
    /* 48 */ {K::PushButton, "cmdResume", "", 1309, 489, 87, 20, 94, "Resume", false, true, ""},
    /* 49 */ {K::PushButton, "cmdResume2", "", 1313, 369, 119, 19, 97, "Resume2", false, true, ""},
    /* 50 */ {K::PushButton, "cmdReport", "", 1280, 402, 120, 18, 101, "Report", false, true, ""},
    // hidden state fields
    /* 51 */ {K::TextField, "txtSnoop2", "", 1302, 324, 147, 20, 102, "", false, true, ""},
    // hidden entry and print buttons, never shown
    /* 52 */ {K::PushButton, "cmdUnanswered", "", 1280, 256, 109, 16, 105, "Unanswered", false, true, ""},
    // Cheat button under the score box
    /* 53 */ {K::PushButton, "cmdCheat", "", 1131, 58, 134, 19, 106, "Cheat", true, true, ""},
    // command bar, bottom right
    /* 54 */ {K::GroupBox, "GroupBox11", "", 667, 676, 599, 44, 109, "", true, true, ""},
    /* 55 */ {K::PushButton, "cmdTerms", "GroupBox11", 669, 686, 103, 20, 0, "Terminology", true, true, ""},
    /* 56 */ {K::PushButton, "cmdBuild", "GroupBox11", 903, 686, 69, 20, 1, "Print", true, true, ""},
    /* 57 */ {K::PushButton, "cmdExit", "GroupBox11", 1205, 686, 55, 20, 2, "Exit", true, true, ""},
    /* 58 */ {K::PushButton, "cmdNotes", "GroupBox11", 776, 686, 56, 20, 3, "Notes", true, true, ""},
    /* 59 */ {K::PushButton, "cmdTransfer", "GroupBox11", 976, 686, 78, 20, 5, "Transport", false, true, ""},
    /* 60 */ {K::PushButton, "cmdRecall", "GroupBox11", 1062, 686, 29, 20, 6, "R", true, true, "HelpTag=\"Reloads Saved Session\""},
    /* 61 */ {K::PushButton, "cmdSearch", "GroupBox11", 1140, 686, 59, 20, 8, "Search", true, true, ""},
    /* 62 */ {K::PushButton, "cmdClone", "GroupBox11", 1099, 686, 35, 20, 135, "CL", true, true, "HelpTag=\"Clone This Session\""},
    /* 63 */ {K::PushButton, "cmdReview1", "GroupBox11", 835, 686, 64, 20, 136, "Review", true, true, ""},
    // chapter bar, top left
    /* 64 */ {K::GroupBox, "GroupBox13", "", 15, 1, 945, 59, 113, "", true, true, ""},
    /* 65 */ {K::Label, "lblChapter", "GroupBox13", 20, 5, 100, 20, 0, "Chapter", true, true, ""},
    /* 66 */ {K::TextField, "txtChapter", "GroupBox13", 27, 27, 316, 22, 1, "", true, true, "ReadOnly"},
    /* 67 */ {K::Label, "lblChapter1", "GroupBox13", 342, 5, 68, 20, 2, "Question #", true, true, ""},
    /* 68 */ {K::TextField, "txtQNUM", "GroupBox13", 351, 27, 54, 22, 3, "", true, true, "ReadOnly; Alignment=3"},
    /* 69 */ {K::Label, "lblChapter2", "GroupBox13", 403, 6, 100, 20, 4, "Database #", true, true, "TextAlign=1"},
    /* 70 */ {K::TextField, "txtCall", "GroupBox13", 414, 27, 69, 22, 5, "", true, true, "ReadOnly; Alignment=2"},
    /* 71 */ {K::Label, "lblChapter3", "GroupBox13", 519, 6, 174, 20, 7, "Select Another Chapter", true, true, "TextAlign=1"},
    /* 72 */ {K::TextField, "txtLevel", "GroupBox13", 769, 27, 36, 22, 8, "", true, true, "ReadOnly; Alignment=2"},
    /* 73 */ {K::Label, "lblLevel", "GroupBox13", 770, 7, 34, 20, 9, "Level", true, true, ""},
    /* 74 */ {K::TextField, "txtCount", "GroupBox13", 817, 27, 53, 22, 10, "", true, true, "ReadOnly; Alignment=3"},
    /* 75 */ {K::Label, "lblCount", "GroupBox13", 820, 7, 49, 20, 11, "Count", true, true, ""},
    /* 76 */ {K::TextField, "txtSqlCall", "GroupBox13", 887, 27, 54, 22, 12, "", true, true, "ReadOnly; Alignment=2"},
    /* 77 */ {K::Label, "lblTCount", "GroupBox13", 873, 6, 80, 20, 13, "Total Count", true, true, ""},
    /* 78 */ {K::Label, "lblFont", "GroupBox13", 700, 7, 57, 20, 14, "Type", true, true, "TextAlign=2"},
    /* 79 */ {K::TextField, "txtIDKey", "GroupBox13", 145, 38, 172, 22, 99, "txtIDKey", false, true, ""},
    /* 80 */ {K::PopupMenu, "cmb1", "GroupBox13", 488, 28, 269, 20, 101, "List Of Chapters", true, true, ""},
    // hidden entry and print buttons, never shown
    /* 81 */ {K::PushButton, "cmdElephant", "", 1280, 442, 118, 32, 114, "Elephant", false, true, ""},
    /* 82 */ {K::PushButton, "cmdPrint", "cmdElephant", 1309, 449, 86, 18, 46, "Print", false, true, ""},
    /* 83 */ {K::PushButton, "cmdInput", "cmdElephant", 1306, 450, 89, 18, 72, "Input", false, true, ""},
    // notes panel (hidden; the Notes button shows it)
    /* 84 */ {K::GroupBox, "grpNotes", "", 851, 67, 411, 172, 115, "", false, true, ""},
    /* 85 */ {K::TextArea, "txtPrintBox", "grpNotes", 1107, 218, 194, 8, 47, "", false, true, ""},
    /* 86 */ {K::MagicSpellerTA, "txtNotes", "grpNotes", 861, 79, 389, 147, 48, "", true, true, "Styled"},
    // Examforge panel (hidden; Transport shows it)
    /* 87 */ {K::GroupBox, "grpExamforge", "", 850, 349, 418, 323, 119, "", false, true, ""},
    /* 88 */ {K::Listbox, "List1", "grpExamforge", 867, 418, 238, 242, 0, "", true, true, ""},
    /* 89 */ {K::PushButton, "cmdAdd", "grpExamforge", 1111, 610, 69, 20, 1, "Add", true, false, ""},
    /* 90 */ {K::TextField, "txtSelectChapter", "grpExamforge", 867, 389, 238, 23, 2, "", true, true, ""},
    /* 91 */ {K::Label, "lblChapterName", "grpExamforge", 867, 370, 188, 18, 3, "Chapter Name", true, true, ""},
    /* 92 */ {K::Label, "lblQuestionCount", "grpExamforge", 1138, 380, 103, 23, 4, "Question Count", true, true, "TextAlign=2"},
    /* 93 */ {K::TextField, "txtQuestionCount", "grpExamforge", 1159, 410, 61, 20, 5, "", true, true, "ReadOnly; Alignment=2"},
    /* 94 */ {K::Label, "lblDatabaseCount", "grpExamforge", 1130, 442, 117, 18, 6, "Database Count", true, true, "TextAlign=2"},
    /* 95 */ {K::TextField, "txtDatabaseCount", "grpExamforge", 1160, 464, 61, 20, 7, "", true, true, "ReadOnly; Alignment=2; AcceptTabs"},
    /* 96 */ {K::PushButton, "cmdCancel", "grpExamforge", 1190, 610, 59, 20, 8, "Cancel", true, true, "Cancel"},
    /* 97 */ {K::TextField, "txtAddData", "grpExamforge", 1075, 360, 96, 17, 9, "", false, true, ""},
    /* 98 */ {K::TextField, "txtAddChapter", "grpExamforge", 985, 368, 93, 17, 10, "", false, true, ""},
    /* 99 */ {K::TextField, "txtMessage", "grpExamforge", 1114, 499, 142, 26, 11, "Choose Chapter", true, true, "ReadOnly; Alignment=2; TextColor=#FFFFFF; BackColor=#FF0000; TextSize=15"},
    /*100 */ {K::Label, "lblExamforge", "grpExamforge", 856, 349, 184, 20, 12, "Examforge Upgrade Module", true, true, ""},
    /*101 */ {K::PushButton, "cmdAnswer", "grpExamforge", 1179, 576, 77, 20, 13, "Answer", true, true, ""},
    /*102 */ {K::PushButton, "cmdUpdateDatabase", "grpExamforge", 1120, 638, 130, 20, 14, "Update Database", true, true, ""},
    // hidden state fields
    /*103 */ {K::TextField, "txtInput", "", 1066, 655, 165, 21, 132, "", false, true, "Alignment=2"},
    /*104 */ {K::TextField, "txtImage", "", 132, -38, 218, 21, 138, "", false, true, ""},
    /*105 */ {K::TextField, "txtCloneNum", "", 2, 39, 113, 18, 151, "txtCloneNum", false, true, ""},
    /*106 */ {K::TextField, "txtKey", "", 329, 38, 116, 27, 160, "txtKey", false, true, ""},
    // question area: the question and the four option rows
    /*107 */ {K::GroupBox, "GroupBox14", "", 14, 67, 828, 562, 161, "", true, true, ""},
    /*108 */ {K::Canvas, "Canvas1", "GroupBox14", 24, 78, 808, 542, 8, "", true, true, "", &x_Bluffc},
    /*109 */ {K::Label, "lblA", "Canvas1", 63, 195, 17, 37, 1, "A", true, true, "Bold; TextSize=20"},
    /*110 */ {K::Label, "lblB1", "Canvas1", 63, 293, 17, 37, 3, "B", true, true, "Bold; TextSize=20"},
    /*111 */ {K::Label, "lblC", "Canvas1", 63, 393, 17, 37, 5, "C", true, true, "Bold; TextSize=20"},
    /*112 */ {K::RadioButton, "optC", "Canvas1", 39, 397, 21, 28, 6, "", true, true, "TextSize=20"},
    /*113 */ {K::Label, "lblD", "Canvas1", 63, 495, 17, 37, 7, "D", true, true, "Bold; TextSize=20"},
    /*114 */ {K::RadioButton, "optD", "Canvas1", 39, 500, 21, 28, 8, "", true, true, "TextSize=20"},
    /*115 */ {K::RadioButton, "optA", "Canvas1", 39, 201, 23, 28, 15, "", true, true, ""},
    /*116 */ {K::RadioButton, "optB", "Canvas1", 39, 298, 22, 28, 16, "", true, true, "TextSize=20"},
    /*117 */ {K::Canvas, "radB", "Canvas1", 38, 258, 22, 21, 17, "", false, true, "", &x_radOff},
    /*118 */ {K::Canvas, "radC", "Canvas1", 38, 370, 22, 21, 18, "", false, true, "", &x_radOff},
    /*119 */ {K::Canvas, "radD", "Canvas1", 40, 462, 22, 21, 19, "", false, true, "", &x_radOff},
    /*120 */ {K::Canvas, "radA", "Canvas1", 33, 169, 22, 21, 14, "", false, true, "", &x_radOff},
    /*121 */ {K::MagicSpellerTA, "txtA", "Canvas1", 88, 208, 735, 95, 21, "", true, true, "Styled"},
    /*122 */ {K::MagicSpellerTA, "txtB", "Canvas1", 88, 305, 735, 95, 22, "", true, true, "Styled"},
    /*123 */ {K::MagicSpellerTA, "txtC", "Canvas1", 88, 405, 735, 95, 23, "", true, true, "Styled"},
    /*124 */ {K::MagicSpellerTA, "txtD", "Canvas1", 88, 507, 735, 95, 24, "", true, true, "Styled"},
    /*125 */ {K::MagicSpellerTA, "txtQuestion", "Canvas1", 47, 90, 776, 106, 25, "", true, true, "Styled"},
    // random-test panel over the question area (hidden)
    /*126 */ {K::Canvas, "canChapters", "", 2, 63, 840, 557, 162, "", false, true, ""},
    /*127 */ {K::PushButton, "cmdLoadList", "canChapters", 159, 552, 132, 23, 7, "cmdLoadList", false, true, ""},
    /*128 */ {K::PushButton, "cmdCancel1", "canChapters", 744, 519, 66, 20, 8, "Cancel", true, true, "Cancel"},
    /*129 */ {K::PushButton, "cmdClear", "canChapters", 630, 519, 78, 20, 9, "Clear Box", true, true, ""},
    /*130 */ {K::PushButton, "cmdCreate", "canChapters", 480, 519, 98, 20, 10, "Create Test", true, true, "Default"},
    /*131 */ {K::TextField, "txtNum", "canChapters", 411, 517, 43, 22, 11, "", true, true, "Alignment=2"},
    /*132 */ {K::Label, "staQ", "canChapters", 205, 517, 208, 20, 12, "Enter Number Of Questions -->", true, true, ""},
    /*133 */ {K::PushButton, "cmdHelp", "canChapters", 34, 521, 66, 20, 13, "Help", true, true, ""},
    /*134 */ {K::Listbox, "List12", "canChapters", 345, 138, 285, 368, 14, "", true, true, "EnableDrag"},
    /*135 */ {K::Listbox, "List11", "canChapters", 46, 136, 285, 370, 15, "", true, true, "EnableDrag"},
    /*136 */ {K::TextField, "txtCount2", "canChapters", 637, 138, 41, 21, 16, "", true, true, "Alignment=3"},
    /*137 */ {K::Label, "staC", "canChapters", 637, 118, 96, 21, 17, "Count:", true, true, ""},
    /*138 */ {K::Label, "staI", "canChapters", 349, 112, 259, 23, 18, "Chapters To Include In Random Test", true, true, ""},
    /*139 */ {K::TextField, "txtList", "canChapters", 185, 105, 94, 19, 19, "", false, true, ""},
    /*140 */ {K::Label, "staChap", "canChapters", 40, 112, 224, 21, 20, "Available Chapters", true, true, ""},
    // navigation bar
    /*141 */ {K::GroupBox, "GroupBox9", "", 2, 676, 324, 44, 163, "", true, true, ""},
    /*142 */ {K::PushButton, "cmdFirst", "GroupBox9", 12, 686, 69, 20, 0, "First", true, true, "HelpTag=\"Move to first question\""},
    /*143 */ {K::PushButton, "cmdPrevious", "GroupBox9", 91, 686, 69, 20, 1, "<Back<", true, true, "HelpTag=\"Move back a question\""},
    /*144 */ {K::PushButton, "cmdNext", "GroupBox9", 170, 686, 69, 20, 2, ">Next>", true, true, "Default; HelpTag=\"Move forward one question\""},
    /*145 */ {K::PushButton, "cmdLast", "GroupBox9", 248, 686, 69, 20, 3, "Last", true, true, "Default; HelpTag=\"Move to last question\""},
    // editor bar
    /*146 */ {K::GroupBox, "GroupBox10", "", 329, 676, 331, 44, 164, "", true, true, ""},
    /*147 */ {K::PushButton, "cmdNew", "GroupBox10", 342, 686, 69, 20, 0, "New", true, false, "Default"},
    /*148 */ {K::PushButton, "cmdSave", "GroupBox10", 420, 686, 69, 20, 1, "Save", true, false, "Default"},
    /*149 */ {K::PushButton, "cmdSave2", "GroupBox10", 501, 686, 69, 20, 2, "Update", true, true, ""},
    /*150 */ {K::PushButton, "cmdDelete", "GroupBox10", 580, 686, 69, 20, 3, "Delete", true, false, "Default"},
    // answer and tools row under the question area
    /*151 */ {K::PushButton, "cmdAnswer2", "", 15, 640, 66, 20, 165, "Answer", false, true, ""},
    /*152 */ {K::GroupBox, "GroupBox12", "", 93, 631, 128, 40, 166, "", true, true, ""},
    /*153 */ {K::PushButton, "cmdRead", "GroupBox12", 102, 641, 50, 20, 0, "Read", true, true, "HelpTag=\"Reads question out loud\""},
    /*154 */ {K::PushButton, "cmdStop", "GroupBox12", 162, 641, 49, 20, 1, "Stop", true, true, "HelpTag=\"Stops speech\""},
    /*155 */ {K::CheckBox, "chkSpeak", "", 228, 645, 18, 15, 167, "", true, true, ""},
    /*156 */ {K::Label, "lblSpeak", "", 248, 643, 109, 17, 168, "Use Voice Assist", true, true, "Bold"},
    /*157 */ {K::TextField, "txtAnswer", "", 369, 638, 44, 29, 169, "", false, true, "Bold; ReadOnly; LimitText=1; Alignment=2; TextSize=20"},
    /*158 */ {K::TextField, "txtSA", "", 422, 638, 107, 29, 170, "", false, true, "Bold; Alignment=2; TextSize=20"},
    /*159 */ {K::PushButton, "cmdPicture", "", 542, 640, 26, 20, 171, "P", true, true, "HelpTag=\"Shows stored picture\""},
    /*160 */ {K::PushButton, "cmdVideo", "", 580, 640, 26, 20, 172, "V", true, true, "HelpTag=\"Shows stored video\""},
    /*161 */ {K::PushButton, "cmdTeach2", "", 618, 640, 26, 20, 173, "T", false, true, "HelpTag=\"Speaks information stored in Teach Mode\""},
    /*162 */ {K::PushButton, "cmdImage", "", 655, 640, 62, 20, 174, "Images", false, true, ""},
    /*163 */ {K::PushButton, "cmdSpell", "", 725, 640, 57, 20, 175, "Spell", false, true, ""},
    /*164 */ {K::PushButton, "cmdTeach", "", 788, 640, 54, 20, 176, "Teach", false, true, "Default"},
    // appearance panel (hidden)
    /*165 */ {K::Canvas, "canFont", "", 558, 58, 383, 231, 154, "", false, true, "", &x_Beach3},
    // timers
    // The stopwatch clock runs from creation. Designed to tick every millisecond;
    // the display is worked out from the clock at each tick, so a tick when
    // the second shown changes (the watch sets its period) shows the same
    // minutes and seconds without a thousand wake-ups a second.
    /*166 */ {K::Timer, "Timer1", "", 0, 0, 0, 0, -1, "", true, true, "Mode=2; Period=100"},
    /*167 */ {K::Timer, "Timer2", "", 0, 0, 0, 0, -1, "", true, true, "Mode=0; Period=500"},
    // appearance panel (hidden)
    /*168 */ {K::PushButton, "cmdUpdate", "canFont", 806, 269, 69, 20, 129, "Update", false, true, ""},
    /*169 */ {K::GroupBox, "GroupBox16", "canFont", 572, 64, 359, 210, 130, "", true, true, ""},
    /*170 */ {K::Label, "StaticText16", "GroupBox16", 585, 75, 96, 16, 0, "Type Face", true, true, "TextColor=#FFFFFF"},
    /*171 */ {K::TextField, "txtFont", "GroupBox16", 587, 98, 240, 20, 1, "", true, true, ""},
    /*172 */ {K::Label, "StaticText17", "GroupBox16", 860, 80, 51, 15, 2, "Size", true, true, "TextAlign=1; TextColor=#FFFFFF"},
    /*173 */ {K::TextField, "txtFontSize", "GroupBox16", 861, 97, 50, 20, 3, "", true, true, "Alignment=3"},
    /*174 */ {K::Label, "StaticText18", "GroupBox16", 840, 125, 80, 14, 4, "Font Color", true, true, "TextAlign=2; TextColor=#FFFFFF"},
    /*175 */ {K::Rectangle, "recTextColor", "GroupBox16", 868, 148, 37, 37, 5, "", true, true, ""},
    /*176 */ {K::PushButton, "cmdOk", "GroupBox16", 852, 245, 68, 20, 6, "Ok", true, true, ""},
    /*177 */ {K::PushButton, "cmdDefaults", "GroupBox16", 582, 245, 78, 20, 7, "Defaults", true, true, ""},
    /*178 */ {K::TextField, "txtColor", "GroupBox16", 783, 64, 79, 15, 8, "", false, true, ""},
    /*179 */ {K::PushButton, "cmdColor", "GroupBox16", 779, 202, 117, 15, 9, "Untitled", false, true, ""},
    /*180 */ {K::ComboBox, "cmb2", "GroupBox16", 587, 129, 240, 21, 10, "", true, true, ""},
    /*181 */ {K::TextField, "txtP", "GroupBox16", 859, 234, 37, 21, 68, "txtP", false, true, ""},
    /*182 */ {K::TextField, "txtE", "GroupBox16", 796, 234, 64, 23, 98, "txtE", false, true, ""},
    // saved-session panel over the question area (hidden)
    /*183 */ {K::Canvas, "CanRecall", "", 2, 74, 840, 556, 177, "", false, true, ""},
    /*184 */ {K::PushButton, "cmdOldLoad", "CanRecall", 360, 532, 87, 20, 1, "Old Load", false, false, ""},
    /*185 */ {K::PushButton, "cmdDelete2", "CanRecall", 367, 571, 70, 20, 2, "Delete", true, false, ""},
    /*186 */ {K::PushButton, "cmdCancel2", "CanRecall", 717, 571, 68, 20, 3, "Cancel", true, true, ""},
    /*187 */ {K::PushButton, "cmdDeleteAll", "CanRecall", 492, 571, 79, 20, 6, "Delete All", true, true, ""},
    /*188 */ {K::TextField, "txtID", "CanRecall", 37, 112, 49, 22, 7, "", true, true, "ReadOnly"},
    /*189 */ {K::TextField, "txtChapter2", "CanRecall", 98, 112, 401, 21, 8, "", true, true, ""},
    /*190 */ {K::Label, "staID", "CanRecall", 37, 93, 42, 20, 9, "ID", true, true, ""},
    /*191 */ {K::Label, "sta15", "CanRecall", 96, 93, 169, 20, 10, "Chapter Name", true, true, ""},
    // timers
    /*192 */ {K::Timer, "Timer3", "", 0, 0, 0, 0, -1, "", true, true, "Mode=0; Period=1"},
    /*193 */ {K::Timer, "Timer4", "", 0, 0, 0, 0, -1, "", true, true, "Mode=0; Period=1"},
    /*194 */ {K::Timer, "Timer5", "", 0, 0, 0, 0, -1, "", true, true, "Mode=0; Period=1"},
    // saved-session panel over the question area (hidden)
    /*195 */ {K::TextField, "txtLook", "CanRecall", 51, 521, 96, 19, 11, "", false, true, ""},
    /*196 */ {K::PushButton, "cmdLoad", "CanRecall", 273, 571, 70, 20, 12, "Load", true, false, ""},
    /*197 */ {K::GroupBox, "GroupBox15", "CanRecall", 37, 145, 736, 375, 13, "", true, true, ""},
    // The time column takes a long time ("12:00:00 AM") from the date column.
    /*198 */ {K::Listbox, "List2", "GroupBox15", 61, 165, 700, 335, 0, "", true, true, "ColumnCount=5; ColumnWidths=\"30, 85, 190, 340, 600\"; HasHeading"},
    // timers
    /*199 */ {K::Timer, "Timer6", "", 0, 0, 0, 0, -1, "", true, true, "Mode=0; Period=0"},
    // hidden state fields
    /*200 */ {K::Canvas, "Canvas4", "", 11, 1, 109, 90, 141, "", false, true, ""},
    // notes panel's Copy button, a child of the window
    /*201 */ {K::PushButton, "cmdCopy", "", 1208, 228, 57, 20, 178, "Copy", false, true, ""},
    // hidden state fields
    /*202 */ {K::TextField, "txtLastClone", "", 970, 56, 89, 22, 179, "txtLastClone", false, true, ""},
    /*203 */ {K::MoviePlayer, "mov1", "", 2, 3, 53, 44, 180, "", false, true, ""},
    // hidden entry and print buttons, never shown
    /*204 */ {K::PushButton, "cmdReview", "", 227, 672, 64, 20, 181, "Review", false, true, "Default"},
    // timers
    /*205 */ {K::Timer, "Timer7", "", 0, 0, 0, 0, -1, "", true, true, "Mode=0; Period=0"},
    // hidden state fields
    /*206 */ {K::TextField, "txtTemp", "", 888, 662, 161, 19, 182, "", false, true, ""},
    // timers
    /*207 */ {K::Timer, "Timer8", "", 0, 0, 0, 0, -1, "", true, true, "Mode=0; Period=10"},
    // hidden entry and print buttons, never shown
    /*208 */ {K::PushButton, "cmdReport2", "", 1292, 280, 105, 19, 183, "Report2", false, true, ""},
    /*209 */ {K::PushButton, "cmdResume3", "", 1287, 130, 109, 15, 184, "Resume3", false, true, ""},
    // hidden state fields
    /*210 */ {K::TextField, "txtSkin", "", 1297, 187, 103, 19, 185, "", false, true, ""},
    // hidden entry and print buttons, never shown
    /*211 */ {K::PushButton, "cmdFindFast", "", 1277, 28, 111, 15, 186, "Find Fast", false, true, ""},
    // hidden state fields
    /*212 */ {K::TextField, "txtTeach", "", 323, -38, 192, 14, 187, "", false, true, ""},
    /*213 */ {K::TextField, "txtChapterLook", "", -161, 7, 218, 19, 188, "", false, true, ""},
    /*214 */ {K::TextField, "txtK", "", -126, 78, 129, 20, 189, "", false, true, ""},
    /*215 */ {K::TextField, "txtVideo", "", 40, -38, 146, 18, 190, "", false, true, ""},
    /*216 */ {K::TextField, "txtQNUMLook", "", 700, -39, 143, 19, 191, "", false, true, ""},
    /*217 */ {K::TextField, "txtLastScore", "", 1297, -8, 80, 22, 192, "", false, true, ""},
    /*218 */ {K::TextField, "txtCloneTell", "", 850, -28, 123, 23, 193, "txtCloneTell", false, true, ""},
};

// The eight creation steps: thirty controls each, the last one the rest.
const CreationStep kSteps[] = {
    {1, 30}, {31, 60}, {61, 90}, {91, 120}, {121, 150}, {151, 180}, {181, 210}, {211, 218},
};

} // namespace

// The span's length comes from the array itself, so it follows any entry added to or removed from
// the table. createStep reaches entries through data() plus a step's first number minus one, and
// reads as many as that step's range covers. The last step's last number therefore must not exceed
// the table's length, which is 218 now. frmMain::CreateControls also passes this whole span, data
// and size together, to plat::applyTabOrder after every step has run.
std::span<const plat::ControlSpec> frmMainControls() { return kControls; }
// createStep reads this span with operator[] at the index passed by CreateControls0 through
// CreateControls7, so the index must stay between 0 and 7, matching its eight entries. The ranges
// run on from one another with no gap and no overlap, so every control is created exactly once.
// For example, the last range {211, 218} gives a count of 218 - 211 + 1 = 8 controls, and every
// other range gives 30.
std::span<const CreationStep> frmMainCreationSteps() { return kSteps; }

// Counts every entry of the table, including the hidden ones and the timers, whose entries have
// zero position and size. That comes to 218, the same as the length of frmMainControls() and the
// last number of the last creation step.
int frmMainControlCount() { return static_cast<int>(std::size(kControls)); }

// Scans the whole table once and counts the entries of the given kind, whether they are visible or
// hidden and whatever their parent. For example, K::Timer gives 8 (Timer1 to Timer8), K::Listbox
// gives 4 (List1, List12, List11, List2) and K::RadioButton gives 4 (optA to optD). A kind with no
// entry in the table gives 0.
int frmMainControlCount(plat::Kind kind)
{
    // The lambda captures the kind by value and compares only the spec's kind field. The count
    // returned by std::count_if is a difference type, and it is cast to int; the value can be at
    // most the table's length of 218.
    return static_cast<int>(std::count_if(std::begin(kControls), std::end(kControls),
                                          [kind](const plat::ControlSpec& spec) { return spec.kind == kind; }));
}
