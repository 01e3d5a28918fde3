-- The question bank QZ7CD.rsd: its eight tables, with the columns in the
-- order the program's column lists name them. Every value is text; only the
-- row identifiers that the database assigns are integers. Mark and Recall
-- keep their ID as text and rely on the implicit rowid for table order.

CREATE TABLE Questions (
  ID INTEGER PRIMARY KEY,
  Question TEXT,
  Answer TEXT,
  QNUM TEXT,
  A TEXT,
  B TEXT,
  C TEXT,
  D TEXT,
  Chapter TEXT,
  Picture TEXT,
  Call TEXT,
  E TEXT,
  picbox TEXT,
  X TEXT,
  Memo TEXT,
  FF TEXT,
  Elephant TEXT,
  Snoop TEXT,
  Photo TEXT,
  D_Strip1 TEXT,
  Video TEXT,
  Teach TEXT,
  Remember TEXT,
  XX TEXT
);

-- A plain index (no function of the program's in it), so that any program
-- writing the bank keeps it; the program finds a chapter's rows through it.
CREATE INDEX QuestionsChapter ON Questions(Chapter);

CREATE TABLE Chapters (
  ID INTEGER PRIMARY KEY,
  Chapter TEXT,
  Line TEXT
);

-- fontColor and backcolor hold colours as "#RRGGBB".
CREATE TABLE Settings1 (
  ID INTEGER PRIMARY KEY,
  fontmain TEXT,
  fontbold TEXT,
  fontItal TEXT,
  fontColor TEXT,
  backcolor TEXT,
  balloon TEXT,
  skin TEXT,
  Images TEXT,
  state TEXT,
  Call TEXT,
  Correct TEXT,
  Incorrect TEXT,
  Score TEXT,
  Count TEXT,
  Total TEXT,
  Chapter TEXT,
  Date1 TEXT,
  Time1 TEXT,
  User TEXT,
  First TEXT
);

-- Row k (in rowid order) is position k of the drill set; ID holds "k".
CREATE TABLE Mark (
  ID TEXT,
  Key TEXT,
  XX TEXT
);

CREATE TABLE Clone (
  Date TEXT,
  Time TEXT,
  ID INTEGER PRIMARY KEY,
  Question TEXT,
  Answer TEXT,
  QNUM TEXT,
  A TEXT,
  B TEXT,
  C TEXT,
  D TEXT,
  Chapter TEXT,
  Picture TEXT,
  Call TEXT,
  E TEXT,
  picbox TEXT,
  X TEXT,
  Memo TEXT,
  Page TEXT,
  FF TEXT,
  Elephant TEXT,
  Snoop TEXT,
  Clone TEXT,
  Right TEXT,
  Wrong TEXT,
  Bookmark TEXT,
  Total TEXT,
  Score TEXT,
  D_Strip1 TEXT,
  Video TEXT,
  Teach TEXT,
  Remember TEXT,
  XX TEXT,
  MarkLast TEXT
);

-- The first row's Count is the window mode; later rows are chapter review
-- texts (Chapter = title, Time = text) and old saved sessions.
CREATE TABLE Recall (
  ID TEXT,
  Chapter TEXT,
  Time TEXT,
  Count TEXT,
  Correct TEXT,
  Incorrect TEXT,
  Score TEXT,
  Call TEXT,
  QNUM TEXT
);

CREATE TABLE Terms (
  ID INTEGER PRIMARY KEY,
  terms TEXT,
  def TEXT,
  chapter TEXT
);

CREATE TABLE Vocab (
  ID INTEGER PRIMARY KEY,
  Terms TEXT,
  Def TEXT,
  Extra TEXT
);
