-- Sample chapter review texts. The window-mode row comes first in Recall
-- (it is written by seed.sql before any content), so these follow it.
INSERT INTO Recall (Chapter, Time) VALUES
('Fire Behavior: the big picture',
 'Fire needs heat, fuel, oxygen and an uninhibited chain reaction. Take any one away and it goes out. '
 || 'Heat moves by conduction, convection and radiation. A room fire grows until it either runs short of air '
 || 'or reaches flashover. Most modern room fires run short of air first, so every door and window you open '
 || 'is a decision about the fire''s air supply. Watch the smoke: its volume, speed, density and color tell '
 || 'you what the fire is doing before the flames do.'),
('Water Supply: numbers worth knowing',
 'Static pressure is measured with no water flowing; residual pressure while it flows. A liter of water has '
 || 'a mass of about one kilogram, and each meter of height costs about ten kilopascals. Double the flow in a '
 || 'hose and the friction loss goes up about four times. Open and close valves slowly to avoid water hammer, '
 || 'and plan a second water source early when the first hydrant is on a small dead-end main.');
