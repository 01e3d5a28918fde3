-- Rows every bank must hold before any content goes in. The Recall row has
-- to be the table's first row, so this runs right after the schema.
INSERT INTO Settings1 (ID, fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin, Images, state,
                       Call, Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1, User, First)
VALUES (1, 'System', '0', '10', '#000000', '#000000', '', 'Quillmoor 2', NULL, 'Use Answer Button',
        NULL, '', '', '', '', '', '', '', '', 'Reyes', 'Pat');

INSERT INTO Recall (ID, Chapter, Time, Count, Correct, Incorrect, Score, Call, QNUM)
VALUES ('1', '', '', 'Normal', '', '', '', '', '');
