-- Runs after the content: every question starts in the reset state.
UPDATE Questions
   SET Picture = '', Video = '', E = '', X = '', Elephant = '', Snoop = '', XX = '', Remember = 'R',
       Memo = COALESCE(Memo, ''), Teach = COALESCE(Teach, '');
