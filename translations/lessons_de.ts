<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>Page</name>
        <message>
            <source>Step %1 of %2</source>
            <extracomment>Over every page's instruction: %1 is the page's step, %2 how many the lesson has. Keep it short: it stands beside the progress dots.</extracomment>
            <translation>Schritt %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>lesson-01</name>
        <message>
            <source>Today you draw a dog. First, guides: press the - button for a thin pen and draw lightly, you will rub them out. Use the Oval tool for a long body and a circle for the head.</source>
            <extracomment>Page 1: step 1 of 6</extracomment>
            <translation>Heute zeichnest du einen Hund. Zuerst Hilfslinien: Drück auf - für einen dünnen Stift und zeichne leicht, du radierst sie später weg. Nimm das Oval für einen langen Körper und einen Kreis als Kopf.</translation>
        </message>
        <message>
            <source>More thin guides. Add a small oval for the nose. With the Line tool, draw the neck and four legs. Use the Pen for a curve: the tail.</source>
            <extracomment>Page 2: step 2 of 6</extracomment>
            <translation>Noch mehr dünne Hilfslinien. Ein kleines Oval für die Schnauze. Mit der Linie zeichnest du den Hals und vier Beine. Mit dem Stift eine Kurve: den Schwanz.</translation>
        </message>
        <message>
            <source>Press the + button for a bold pen: now the real outline. Go round the head and the nose, along the back, under the tummy and down the chest.</source>
            <extracomment>Page 3: step 3 of 6</extracomment>
            <translation>Drück auf + für einen dicken Stift: Jetzt kommt der echte Umriss. Fahre um Kopf und Schnauze, den Rücken entlang, unter dem Bauch durch und die Brust hinunter.</translation>
        </message>
        <message>
            <source>Rub out the guide ovals and the neck line with the Eraser. Give every leg some thickness and a round paw. Draw a tail that curls up, and a floppy ear.</source>
            <extracomment>Page 4: step 4 of 6</extracomment>
            <translation>Radiere die Hilfs-Ovale und die Halslinie mit dem Radierer weg. Mach jedes Bein etwas dicker, mit einer runden Pfote. Zeichne einen geringelten Schwanz und ein Schlappohr.</translation>
        </message>
        <message>
            <source>Rub out the last guides with the Eraser. Add a round, dark eye, a dark nose, a smiling mouth and a patch on the back.</source>
            <extracomment>Page 5: step 5 of 6</extracomment>
            <translation>Radiere die letzten Hilfslinien weg. Male ein rundes, dunkles Auge, eine dunkle Nase, einen lachenden Mund und einen Fleck auf dem Rücken.</translation>
        </message>
        <message>
            <source>Draw toes, fur lines on the chest and the ground with the Line tool. Last, pick the red from the colour strip: a collar with a round tag.</source>
            <extracomment>Page 6: step 6 of 6</extracomment>
            <translation>Zeichne Zehen, Fellstriche auf der Brust und mit der Linie den Boden. Zum Schluss nimm Rot aus der Farbleiste: ein Halsband mit runder Marke.</translation>
        </message>
        <message>
            <source>the body oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Körper-Oval</translation>
        </message>
        <message>
            <source>the head circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kopf-Kreis</translation>
        </message>
        <message>
            <source>the nose oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Schnauzen-Oval</translation>
        </message>
        <message>
            <source>the neck line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Halslinie</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Beine</translation>
        </message>
        <message>
            <source>the tail curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schwanzkurve</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kopf</translation>
        </message>
        <message>
            <source>the back</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rücken</translation>
        </message>
        <message>
            <source>the tummy</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Bauch</translation>
        </message>
        <message>
            <source>the chest</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Brust</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schwanz</translation>
        </message>
        <message>
            <source>the ear</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Ohr</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Auge</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nase</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Mund</translation>
        </message>
        <message>
            <source>the patch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Fleck</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zehen</translation>
        </message>
        <message>
            <source>the fur lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fellstriche</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Boden</translation>
        </message>
        <message>
            <source>the collar</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Halsband</translation>
        </message>
    </context>
    <context>
        <name>lesson-02</name>
        <message>
            <source>Today: block letters. With a thin pen, draw light guides: two long lines, a box for an H and a thin box for an I.</source>
            <extracomment>Page 7: step 1 of 6</extracomment>
            <translation>Heute: Blockbuchstaben. Zeichne mit dünnem Stift leichte Hilfslinien: zwei lange Linien, ein Kästchen für ein H und ein schmales Kästchen für ein I.</translation>
        </message>
        <message>
            <source>Press the + button. With the Line tool, draw the front of the H and the I inside their boxes, with nice fat strokes.</source>
            <extracomment>Page 8: step 2 of 6</extracomment>
            <translation>Drück auf +. Zeichne mit der Linie die Vorderseite von H und I in ihre Kästchen, mit schönen dicken Strichen.</translation>
        </message>
        <message>
            <source>The letters go back, up and to the right. From the outside corners, draw short slanting lines, all pointing that way, all as long.</source>
            <extracomment>Page 9: step 3 of 6</extracomment>
            <translation>Die Buchstaben gehen nach hinten, nach oben rechts. Zeichne von den äußeren Ecken kurze schräge Linien, alle in diese Richtung und alle gleich lang.</translation>
        </message>
        <message>
            <source>Go over the slanting lines and join their ends: the back edges. Leave out what a front hides: under the H's bar, the side starts at the bar.</source>
            <extracomment>Page 10: step 4 of 6</extracomment>
            <translation>Fahre die schrägen Linien nach und verbinde ihre Enden: die hinteren Kanten. Lass weg, was vorne verdeckt ist: Unter dem Querstrich des H beginnt die Seite erst am Strich.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Press the - button and shade each side with close, slanting lines. Leave the fronts white.</source>
            <extracomment>Page 11: step 5 of 6</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Drück auf - und schraffiere jede Seite mit engen, schrägen Linien. Die Vorderseiten bleiben weiß.</translation>
        </message>
        <message>
            <source>Pick the dark blue from the colour strip, press the + button and go over the front edges again. Add a few black sparkles.</source>
            <extracomment>Page 12: step 6 of 6</extracomment>
            <translation>Nimm Dunkelblau aus der Farbleiste, drück auf + und fahre die vorderen Kanten noch einmal nach. Dazu ein paar schwarze Glitzersterne.</translation>
        </message>
        <message>
            <source>the long lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die langen Linien</translation>
        </message>
        <message>
            <source>the box for the H</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Kästchen für das H</translation>
        </message>
        <message>
            <source>the box for the I</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Kästchen für das I</translation>
        </message>
        <message>
            <source>the front of the H</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Vorderseite des H</translation>
        </message>
        <message>
            <source>the front of the I</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Vorderseite des I</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die schrägen Linien</translation>
        </message>
        <message>
            <source>the back edges</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die hinteren Kanten</translation>
        </message>
        <message>
            <source>the shading lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schraffur</translation>
        </message>
        <message>
            <source>the front edges</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die vorderen Kanten</translation>
        </message>
        <message>
            <source>the sparkles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Glitzersterne</translation>
        </message>
    </context>
    <context>
        <name>lesson-03</name>
        <message>
            <source>Today you draw a rocket. With a thin pen, draw light guides: a long oval with the Oval tool, then a straight centre line through it with the Line tool.</source>
            <extracomment>Page 13: step 1 of 5</extracomment>
            <translation>Heute zeichnest du eine Rakete. Zeichne mit dünnem Stift leichte Hilfslinien: ein langes Oval mit dem Oval und mit der Linie eine gerade Mittellinie hindurch.</translation>
        </message>
        <message>
            <source>Press the + button. Shape the body with the Pen: a pointed nose on the right and a flat end on the left. Add a swept-back fin above and one below.</source>
            <extracomment>Page 14: step 2 of 5</extracomment>
            <translation>Drück auf +. Forme mit dem Stift den Rumpf: rechts eine spitze Nase, links ein flaches Ende. Dazu eine schräge Flosse oben und eine unten.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a round window: a circle, then a smaller one inside it. With the Pen, draw a curve where the nose begins, and a thin fin in the middle.</source>
            <extracomment>Page 15: step 3 of 5</extracomment>
            <translation>Nimm das Oval für ein rundes Fenster: einen Kreis und darin einen kleineren. Zeichne mit dem Stift eine Kurve, wo die Nase beginnt, und eine dünne Flosse in der Mitte.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Now the fire! Pick the red from the colour strip for a wavy flame out of the back, and the orange for a smaller flame inside it.</source>
            <extracomment>Page 16: step 4 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Jetzt das Feuer! Nimm Rot aus der Farbleiste für eine wellige Flamme hinten und Orange für eine kleinere Flamme darin.</translation>
        </message>
        <message>
            <source>Pick the black again. Add round puffs of smoke with the Oval tool, a stripe round the body, speed lines and a few stars. Ready for take-off!</source>
            <extracomment>Page 17: step 5 of 5</extracomment>
            <translation>Nimm wieder Schwarz. Zeichne mit dem Oval runde Rauchwolken, einen Streifen um den Rumpf, Tempo-Striche und ein paar Sterne. Fertig zum Start!</translation>
        </message>
        <message>
            <source>the long oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das lange Oval</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mittellinie</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rumpf</translation>
        </message>
        <message>
            <source>the fins</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Flossen</translation>
        </message>
        <message>
            <source>the window</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Fenster</translation>
        </message>
        <message>
            <source>the smaller circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der kleinere Kreis</translation>
        </message>
        <message>
            <source>the nose curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kurve an der Nase</translation>
        </message>
        <message>
            <source>the thin fin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die dünne Flosse</translation>
        </message>
        <message>
            <source>the flame</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Flamme</translation>
        </message>
        <message>
            <source>the smaller flame</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleinere Flamme</translation>
        </message>
        <message>
            <source>the puffs of smoke</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Rauchwolken</translation>
        </message>
        <message>
            <source>the stripe</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Streifen</translation>
        </message>
        <message>
            <source>the speed lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Tempo-Striche</translation>
        </message>
        <message>
            <source>the stars</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Sterne</translation>
        </message>
    </context>
    <context>
        <name>lesson-04</name>
        <message>
            <source>Today: a tumbler, a drinking glass. With a thin pen, draw light guides: a flat oval for the rim, a smaller one below, a centre line.</source>
            <extracomment>Page 18: step 1 of 5</extracomment>
            <translation>Heute: ein Trinkglas. Zeichne mit dünnem Stift leichte Hilfslinien: ein flaches Oval für den Rand, darunter ein kleineres und eine Mittellinie.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the rim with the Pen. Join it to the bottom oval with two lines: the sides. Go over the front half of the bottom.</source>
            <extracomment>Page 19: step 2 of 5</extracomment>
            <translation>Drück auf +. Fahre den Rand mit dem Stift nach. Verbinde ihn mit zwei Linien mit dem unteren Oval: die Seiten. Fahre die vordere Hälfte des Bodens nach.</translation>
        </message>
        <message>
            <source>A glass is thick. Use the Oval tool for a second oval just inside the rim. Draw a curve a little above the bottom: the thick base.</source>
            <extracomment>Page 20: step 3 of 5</extracomment>
            <translation>Glas ist dick. Zeichne mit dem Oval ein zweites Oval knapp im Rand. Zeichne etwas über dem Boden eine Kurve: den dicken Glasboden.</translation>
        </message>
        <message>
            <source>Pick the light blue and use the Oval tool: the water, halfway down. Pick the red for a straw on the rim: in the water it looks bent.</source>
            <extracomment>Page 21: step 4 of 5</extracomment>
            <translation>Nimm Hellblau und das Oval: das Wasser, bis zur Hälfte. Nimm Rot für einen Strohhalm am Rand: Im Wasser sieht er geknickt aus.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. In black again, add shine lines, bubbles, an ice cube and a line behind for the table.</source>
            <extracomment>Page 22: step 5 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne wieder in Schwarz Glanzstriche, Bläschen, einen Eiswürfel und hinten eine Linie für den Tisch.</translation>
        </message>
        <message>
            <source>the rim oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Oval für den Rand</translation>
        </message>
        <message>
            <source>the smaller oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das kleinere Oval</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mittellinie</translation>
        </message>
        <message>
            <source>the rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rand</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Seiten</translation>
        </message>
        <message>
            <source>the bottom</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Boden</translation>
        </message>
        <message>
            <source>the second oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das zweite Oval</translation>
        </message>
        <message>
            <source>the thick base</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der dicke Glasboden</translation>
        </message>
        <message>
            <source>the water</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Wasser</translation>
        </message>
        <message>
            <source>the straw</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Strohhalm</translation>
        </message>
        <message>
            <source>the shine lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Glanzstriche</translation>
        </message>
        <message>
            <source>the bubbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bläschen</translation>
        </message>
        <message>
            <source>the ice cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Eiswürfel</translation>
        </message>
        <message>
            <source>the table</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Tisch</translation>
        </message>
    </context>
    <context>
        <name>lesson-05</name>
        <message>
            <source>Today you draw a tree. With a thin pen, draw a big, light oval: a guide for the leaves. Use the Line tool for the ground, far below.</source>
            <extracomment>Page 23: step 1 of 5</extracomment>
            <translation>Heute zeichnest du einen Baum. Zeichne mit dünnem Stift ein großes, leichtes Oval als Hilfe für die Blätter. Mit der Linie kommt weit darunter der Boden.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw the trunk: two lines that curve out into roots at the ground. Stop them well below the oval.</source>
            <extracomment>Page 24: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne mit dem Stift den Stamm: zwei Linien, die unten zu Wurzeln auseinandergehen. Hör ein gutes Stück unter dem Oval auf.</translation>
        </message>
        <message>
            <source>Go round the oval with a bumpy line, like the edge of a cloud: the leaves. Add a few small bumps inside for clumps of leaves.</source>
            <extracomment>Page 25: step 3 of 5</extracomment>
            <translation>Fahre mit einer welligen Linie um das Oval, wie der Rand einer Wolke: die Blätter. Zeichne innen ein paar kleine Bögen für Blätterbüschel.</translation>
        </message>
        <message>
            <source>Rub out the oval with the Eraser. Draw three branches, each with two sides: one straight up and one to each side.</source>
            <extracomment>Page 26: step 4 of 5</extracomment>
            <translation>Radiere das Oval mit dem Radierer weg. Zeichne drei Äste mit je zwei Seiten: einen gerade nach oben und je einen zur Seite.</translation>
        </message>
        <message>
            <source>Press the - button for bark lines and a knot hole. Pick the red for round apples in the leaves, then the green for grass. Well done!</source>
            <extracomment>Page 27: step 5 of 5</extracomment>
            <translation>Drück auf - für die Rinde und ein Astloch. Nimm Rot für runde Äpfel in den Blättern, dann Grün für Gras. Gut gemacht!</translation>
        </message>
        <message>
            <source>the big oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das große Oval</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Boden</translation>
        </message>
        <message>
            <source>the trunk</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Stamm</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blätter</translation>
        </message>
        <message>
            <source>the clumps</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blätterbüschel</translation>
        </message>
        <message>
            <source>the branches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Äste</translation>
        </message>
        <message>
            <source>the bark lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Rinde</translation>
        </message>
        <message>
            <source>the knot hole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Astloch</translation>
        </message>
        <message>
            <source>the apples</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Äpfel</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gras</translation>
        </message>
    </context>
    <context>
        <name>lesson-06</name>
        <message>
            <source>Today you draw a walking boot. With a thin pen and the Line tool, draw light guides: a tall box, a long, low box along its bottom and a ground line.</source>
            <extracomment>Page 28: step 1 of 6</extracomment>
            <translation>Heute zeichnest du einen Wanderstiefel. Zeichne mit dünnem Stift und der Linie leichte Hilfslinien: ein hohes Kästchen, unten daran ein langes, flaches und eine Bodenlinie.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the outline with the Pen, rounding off the boxes: a curved toe at the front, a heel at the back and a gentle slope from the top down to the toe.</source>
            <extracomment>Page 29: step 2 of 6</extracomment>
            <translation>Drück auf +. Zeichne mit dem Stift den Umriss und runde die Kästchen ab: vorne eine runde Spitze, hinten eine Ferse und von oben eine sanfte Schräge hinunter zur Spitze.</translation>
        </message>
        <message>
            <source>Draw a thick sole along the bottom, standing on the ground line. Leave a small gap under the middle of the foot, between the heel and the front.</source>
            <extracomment>Page 30: step 3 of 6</extracomment>
            <translation>Zeichne unten eine dicke Sohle, die auf der Bodenlinie steht. Lass unter der Mitte des Fußes eine kleine Lücke, zwischen Ferse und Spitze.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the toe cap, a padded edge round the top and the heel piece. Let a tall, square tongue stick up at the front.</source>
            <extracomment>Page 31: step 4 of 6</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne die Zehenkappe, oben einen gepolsterten Rand und die Fersenkappe. Vorne schaut eine hohe, eckige Zunge heraus.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a row of little lace holes down the front. Criss-cross the laces with the Line tool. Draw a loop at the back for pulling the boot on.</source>
            <extracomment>Page 32: step 5 of 6</extracomment>
            <translation>Zeichne mit dem Oval vorne eine Reihe kleiner Schnürlöcher. Kreuze die Schnürsenkel mit der Linie. Hinten kommt eine Schlaufe zum Anziehen hin.</translation>
        </message>
        <message>
            <source>Tie a bow at the top, its short tails hanging out in front. Add a tread under the sole. Last, pick the orange: stitches along the seams, short dashes with the Pen.</source>
            <extracomment>Page 33: step 6 of 6</extracomment>
            <translation>Binde oben eine Schleife, ihre kurzen Enden hängen vorne. Zeichne ein Profil unter die Sohle. Zum Schluss nimm Orange: Nähte, kurze Striche mit dem Stift.</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das hohe Kästchen</translation>
        </message>
        <message>
            <source>the low box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das flache Kästchen</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bodenlinie</translation>
        </message>
        <message>
            <source>the outline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Umriss</translation>
        </message>
        <message>
            <source>the sole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Sohle</translation>
        </message>
        <message>
            <source>the toe cap</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zehenkappe</translation>
        </message>
        <message>
            <source>the padded edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der gepolsterte Rand</translation>
        </message>
        <message>
            <source>the heel piece</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fersenkappe</translation>
        </message>
        <message>
            <source>the tongue</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zunge</translation>
        </message>
        <message>
            <source>the lace holes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schnürlöcher</translation>
        </message>
        <message>
            <source>the laces</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schnürsenkel</translation>
        </message>
        <message>
            <source>the loop</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schlaufe</translation>
        </message>
        <message>
            <source>the bow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schleife</translation>
        </message>
        <message>
            <source>the tread</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Profil</translation>
        </message>
        <message>
            <source>the stitches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nähte</translation>
        </message>
    </context>
    <context>
        <name>lesson-07</name>
        <message>
            <source>Today flat shapes become solid. With a thin pen, draw light guides: a square, a tall box, a triangle and a circle, with space between.</source>
            <extracomment>Page 34: step 1 of 5</extracomment>
            <translation>Heute werden flache Formen dick und rund. Zeichne mit dünnem Stift leichte Hilfslinien: ein Quadrat, ein hohes Kästchen, ein Dreieck und einen Kreis, mit Platz dazwischen.</translation>
        </message>
        <message>
            <source>Light comes from the left. Make the square a cube: lines up from three corners, joined at the back. Shade its right side with lines.</source>
            <extracomment>Page 35: step 2 of 5</extracomment>
            <translation>Das Licht kommt von links. Mach aus dem Quadrat einen Würfel: Linien von drei Ecken nach oben, hinten verbunden. Schraffiere seine rechte Seite.</translation>
        </message>
        <message>
            <source>For a can, use the Oval tool: a flat oval on top of the tall box. Go over the sides, round off the bottom and shade the right side with lines.</source>
            <extracomment>Page 36: step 3 of 5</extracomment>
            <translation>Für eine Dose nimm das Oval: ein flaches Oval oben auf das hohe Kästchen. Fahre die Seiten nach, runde den Boden ab und schraffiere die rechte Seite.</translation>
        </message>
        <message>
            <source>Bend the cone's bottom into half an oval. Go over the circle and add a curve across it: a ball. Shade both on the right with lines.</source>
            <extracomment>Page 37: step 4 of 5</extracomment>
            <translation>Biege den Boden des Kegels zu einem halben Oval. Fahre den Kreis nach und zeichne eine Kurve quer hindurch: ein Ball. Schraffiere beide rechts.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw a shadow on the ground to the right of each shape, away from the light.</source>
            <extracomment>Page 38: step 5 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne rechts neben jede Form einen Schatten auf den Boden, weg vom Licht.</translation>
        </message>
        <message>
            <source>the square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Quadrat</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das hohe Kästchen</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Dreieck</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kreis</translation>
        </message>
        <message>
            <source>the back lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die hinteren Linien</translation>
        </message>
        <message>
            <source>the shading lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schraffur</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das flache Oval</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Seiten</translation>
        </message>
        <message>
            <source>the cone</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kegel</translation>
        </message>
        <message>
            <source>the curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kurve</translation>
        </message>
        <message>
            <source>the shadows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schatten</translation>
        </message>
    </context>
    <context>
        <name>lesson-08</name>
        <message>
            <source>Today you draw a flag on a pole. With a thin pen and the Line tool, draw light guides: a tall line for the pole and a box beside its top for the flag.</source>
            <extracomment>Page 39: step 1 of 6</extracomment>
            <translation>Heute zeichnest du eine Fahne an einer Stange. Zeichne mit dünnem Stift und der Linie leichte Hilfslinien: eine hohe Linie für die Stange und oben daneben ein Kästchen für die Fahne.</translation>
        </message>
        <message>
            <source>Press the + button. Use the Oval tool for a ball on top of the pole. Make the pole thick with two lines down from the ball, and add a small stand.</source>
            <extracomment>Page 40: step 2 of 6</extracomment>
            <translation>Drück auf +. Zeichne mit dem Oval eine Kugel oben auf die Stange. Mach die Stange mit zwei Linien von der Kugel nach unten dick, und dazu einen kleinen Fuß.</translation>
        </message>
        <message>
            <source>Draw the top and the bottom of the flag as gentle waves, the same shape twice. Join them on the right with a short, curved edge.</source>
            <extracomment>Page 41: step 3 of 6</extracomment>
            <translation>Zeichne den oberen und den unteren Rand der Fahne als sanfte Wellen, zweimal die gleiche Form. Verbinde sie rechts mit einer kurzen, runden Kante.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Press the - button for fold lines where the cloth bends, each from a bump in the top edge to the bump below.</source>
            <extracomment>Page 42: step 4 of 6</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Drück auf - für Falten, wo der Stoff sich biegt, jede von einem Bogen oben zum Bogen darunter.</translation>
        </message>
        <message>
            <source>Now give your flag colours. Press the + button, pick the red from the colour strip and draw a star near the pole. Pick the dark blue for two wavy stripes across.</source>
            <extracomment>Page 43: step 5 of 6</extracomment>
            <translation>Jetzt bekommt deine Fahne Farben. Drück auf +, nimm Rot aus der Farbleiste und zeichne einen Stern nahe der Stange. Nimm Dunkelblau für zwei wellige Streifen quer.</translation>
        </message>
        <message>
            <source>Pick the black again for two small rings that tie the flag to the pole, and a few wind lines. Last, pick the green for grass at the bottom.</source>
            <extracomment>Page 44: step 6 of 6</extracomment>
            <translation>Nimm wieder Schwarz für zwei kleine Ringe, die die Fahne an der Stange halten, und ein paar Windstriche. Zum Schluss nimm Grün für Gras unten.</translation>
        </message>
        <message>
            <source>the pole line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie für die Stange</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Kästchen</translation>
        </message>
        <message>
            <source>the ball</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kugel</translation>
        </message>
        <message>
            <source>the pole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stange</translation>
        </message>
        <message>
            <source>the stand</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Fuß</translation>
        </message>
        <message>
            <source>the top</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der obere Rand</translation>
        </message>
        <message>
            <source>the bottom</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der untere Rand</translation>
        </message>
        <message>
            <source>the curved edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die runde Kante</translation>
        </message>
        <message>
            <source>the fold lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Falten</translation>
        </message>
        <message>
            <source>the star</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Stern</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Streifen</translation>
        </message>
        <message>
            <source>the rings</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Ringe</translation>
        </message>
        <message>
            <source>the wind lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Windstriche</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gras</translation>
        </message>
    </context>
    <context>
        <name>lesson-09</name>
        <message>
            <source>Today you draw a present. With a thin pen and the Line tool, draw light guides: a big square, and a line down its middle.</source>
            <extracomment>Page 45: step 1 of 7</extracomment>
            <translation>Heute zeichnest du ein Geschenk. Zeichne mit dünnem Stift und der Linie leichte Hilfslinien: ein großes Quadrat und eine Linie durch seine Mitte.</translation>
        </message>
        <message>
            <source>Press the + button and go over the square. Draw lines back from three corners, all slanting the same way. Join them: the top and the side.</source>
            <extracomment>Page 46: step 2 of 7</extracomment>
            <translation>Drück auf + und fahre das Quadrat nach. Zeichne von drei Ecken Linien nach hinten, alle gleich schräg. Verbinde sie: oben und die Seite.</translation>
        </message>
        <message>
            <source>Draw a ribbon down the middle of the front and back over the top. Add a second ribbon across the top and down the side.</source>
            <extracomment>Page 47: step 3 of 7</extracomment>
            <translation>Zeichne ein Band vorne in der Mitte hinunter und oben darüber nach hinten. Dazu ein zweites Band quer über die Oberseite und die Seite hinunter.</translation>
        </message>
        <message>
            <source>Rub out the middle line with the Eraser. Draw the edge of the lid across the front and the side, a little below the top. Stop at the ribbons.</source>
            <extracomment>Page 48: step 4 of 7</extracomment>
            <translation>Radiere die Mittellinie mit dem Radierer weg. Zeichne den Rand des Deckels über Vorderseite und Seite, etwas unter der Oberkante. Hör an den Bändern auf.</translation>
        </message>
        <message>
            <source>Now the bow, with the Oval tool: a wide oval on each side of the place where the ribbons cross, then a small one in the middle, the knot.</source>
            <extracomment>Page 49: step 5 of 7</extracomment>
            <translation>Jetzt die Schleife, mit dem Oval: ein breites Oval auf jeder Seite der Stelle, wo sich die Bänder kreuzen, dann ein kleines in der Mitte, der Knoten.</translation>
        </message>
        <message>
            <source>Draw two ribbon ends hanging from the knot, each with a notch. Rub out the lines inside them with the Eraser. Add a fold in each loop.</source>
            <extracomment>Page 50: step 6 of 7</extracomment>
            <translation>Zeichne zwei Bandenden, die vom Knoten hängen, jedes mit einer Kerbe. Radiere die Linien darin weg. Zeichne in jede Schlaufe eine Falte.</translation>
        </message>
        <message>
            <source>Tie a gift tag to the ribbon. Then pick the red for dots on the paper, and the green for little stars. Who is it for?</source>
            <extracomment>Page 51: step 7 of 7</extracomment>
            <translation>Binde ein Namensschild an das Band. Dann nimm Rot für Punkte auf dem Papier und Grün für kleine Sterne. Für wen ist es?</translation>
        </message>
        <message>
            <source>the big square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das große Quadrat</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mittellinie</translation>
        </message>
        <message>
            <source>the square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Quadrat</translation>
        </message>
        <message>
            <source>the top and the side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>Oberseite und Seite</translation>
        </message>
        <message>
            <source>the ribbon</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Band</translation>
        </message>
        <message>
            <source>the second ribbon</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das zweite Band</translation>
        </message>
        <message>
            <source>the edge of the lid</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rand des Deckels</translation>
        </message>
        <message>
            <source>the left oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das linke Oval</translation>
        </message>
        <message>
            <source>the right oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das rechte Oval</translation>
        </message>
        <message>
            <source>the knot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Knoten</translation>
        </message>
        <message>
            <source>the left ribbon end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das linke Bandende</translation>
        </message>
        <message>
            <source>the right ribbon end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das rechte Bandende</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Falten</translation>
        </message>
        <message>
            <source>the gift tag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Namensschild</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Punkte</translation>
        </message>
        <message>
            <source>the stars</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Sterne</translation>
        </message>
    </context>
    <context>
        <name>lesson-10</name>
        <message>
            <source>Today you draw a bowl of fruit. Use the Oval tool for a wide, flat oval: the top of the bowl. With the Pen, draw a big curve under it for the bowl.</source>
            <extracomment>Page 52: step 1 of 7</extracomment>
            <translation>Heute zeichnest du eine Obstschale. Zeichne mit dem Oval ein breites, flaches Oval: den Rand der Schale. Zeichne mit dem Stift darunter eine große Kurve für die Schale.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a second oval just inside the first: the rim. With the Line tool, add a short foot and a line for the table.</source>
            <extracomment>Page 53: step 2 of 7</extracomment>
            <translation>Zeichne mit dem Oval ein zweites Oval knapp im ersten: den Rand. Mit der Linie kommen ein kurzer Fuß und eine Linie für den Tisch dazu.</translation>
        </message>
        <message>
            <source>Now the fruit, with the Oval tool. Draw a big circle for an orange at the back. For a pear, draw a small oval, then a bigger circle over its bottom.</source>
            <extracomment>Page 54: step 3 of 7</extracomment>
            <translation>Jetzt das Obst, mit dem Oval. Ein großer Kreis ist hinten eine Orange. Für eine Birne zeichnest du ein kleines Oval und über sein unteres Ende einen größeren Kreis.</translation>
        </message>
        <message>
            <source>Add a circle for an apple in front of the orange, on the left. Add a flat oval for a lemon, lying in front of the orange on the right.</source>
            <extracomment>Page 55: step 4 of 7</extracomment>
            <translation>Zeichne links vor die Orange einen Kreis für einen Apfel. Rechts vor der Orange liegt eine Zitrone: ein flaches Oval.</translation>
        </message>
        <message>
            <source>Add a bunch of grapes hanging over the edge of the bowl: lots of small circles with the Oval tool, close together. Give them a stalk.</source>
            <extracomment>Page 56: step 5 of 7</extracomment>
            <translation>Eine Traube hängt über den Rand der Schale: viele kleine Kreise mit dem Oval, dicht beieinander. Gib ihr einen Stiel.</translation>
        </message>
        <message>
            <source>Give the apple and the pear little stems, and the lemon a point at each end. Pick the green for a leaf on the apple, and the orange for tiny dots on the orange.</source>
            <extracomment>Page 57: step 6 of 7</extracomment>
            <translation>Gib Apfel und Birne kleine Stiele und der Zitrone an jedem Ende eine Spitze. Nimm Grün für ein Blatt am Apfel und Orange für Pünktchen auf der Orange.</translation>
        </message>
        <message>
            <source>Pick the black again and press the - button for a few shine marks on the fruit. Last, pick the dark blue for a zigzag round the bowl. Lovely!</source>
            <extracomment>Page 58: step 7 of 7</extracomment>
            <translation>Nimm wieder Schwarz und drück auf - für ein paar Glanzstriche auf dem Obst. Zum Schluss nimm Dunkelblau für ein Zickzack um die Schale. Wunderschön!</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das flache Oval</translation>
        </message>
        <message>
            <source>the bowl</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schale</translation>
        </message>
        <message>
            <source>the rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rand</translation>
        </message>
        <message>
            <source>the foot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Fuß</translation>
        </message>
        <message>
            <source>the table</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Tisch</translation>
        </message>
        <message>
            <source>the orange</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Orange</translation>
        </message>
        <message>
            <source>the small oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das kleine Oval</translation>
        </message>
        <message>
            <source>the bigger circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der größere Kreis</translation>
        </message>
        <message>
            <source>the apple</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Apfel</translation>
        </message>
        <message>
            <source>the lemon</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zitrone</translation>
        </message>
        <message>
            <source>the grapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Trauben</translation>
        </message>
        <message>
            <source>the stalk</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Stiel</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stiele</translation>
        </message>
        <message>
            <source>the points</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Spitzen</translation>
        </message>
        <message>
            <source>the leaf</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Blatt</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Pünktchen</translation>
        </message>
        <message>
            <source>the shine marks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Glanzstriche</translation>
        </message>
        <message>
            <source>the zigzag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Zickzack</translation>
        </message>
    </context>
    <context>
        <name>lesson-11</name>
        <message>
            <source>Today you draw a girl. With a thin pen, draw light guides: an oval for her head, a centre line, a line for her eyes and a tall dress shape.</source>
            <extracomment>Page 59: step 1 of 5</extracomment>
            <translation>Heute zeichnest du ein Mädchen. Zeichne mit dünnem Stift leichte Hilfslinien: ein Oval als Kopf, eine Mittellinie, eine Linie für die Augen und die hohe Form des Kleids.</translation>
        </message>
        <message>
            <source>Add thin lines for her arms and legs. Then press the + button: draw her cheeks and chin, and her hair with a fringe and two bunches.</source>
            <extracomment>Page 60: step 2 of 5</extracomment>
            <translation>Zeichne dünne Linien für Arme und Beine. Dann drück auf +: Zeichne Wangen und Kinn und ihre Haare mit Pony und zwei Zöpfen.</translation>
        </message>
        <message>
            <source>Draw two short lines for her neck. Add two dark eyes on the eye line, with eyebrows above, a small nose and a happy smile.</source>
            <extracomment>Page 61: step 3 of 5</extracomment>
            <translation>Zeichne zwei kurze Linien für den Hals. Setz zwei dunkle Augen auf die Augenlinie, darüber Augenbrauen, dazu eine kleine Nase und ein fröhliches Lächeln.</translation>
        </message>
        <message>
            <source>Rub out the head oval and eye line with the Eraser. Draw her dress, hands with the Oval tool, then her arms, legs and shoes.</source>
            <extracomment>Page 62: step 4 of 5</extracomment>
            <translation>Radiere das Kopf-Oval und die Augenlinie weg. Zeichne ihr Kleid, mit dem Oval die Hände, dann Arme, Beine und Schuhe.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add a collar with buttons and a belt. Last, pick the pink: bobbles on her bunches and round cheeks.</source>
            <extracomment>Page 63: step 5 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne einen Kragen mit Knöpfen und einen Gürtel. Zum Schluss nimm Rosa: Haargummis und runde Bäckchen.</translation>
        </message>
        <message>
            <source>the head oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Kopf-Oval</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mittellinie</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augenlinie</translation>
        </message>
        <message>
            <source>the dress shape</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Form des Kleids</translation>
        </message>
        <message>
            <source>the arm lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien für die Arme</translation>
        </message>
        <message>
            <source>the leg lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien für die Beine</translation>
        </message>
        <message>
            <source>the chin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Kinn</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Haare</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Hals</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augen</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nase</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Lächeln</translation>
        </message>
        <message>
            <source>the dress</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Kleid</translation>
        </message>
        <message>
            <source>the hands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Hände</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Arme</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Beine</translation>
        </message>
        <message>
            <source>the collar</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kragen</translation>
        </message>
        <message>
            <source>the belt</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Gürtel</translation>
        </message>
        <message>
            <source>the bobbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Haargummis</translation>
        </message>
        <message>
            <source>the cheeks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bäckchen</translation>
        </message>
    </context>
    <context>
        <name>lesson-12</name>
        <message>
            <source>Today you draw wood: a plank and a log. With a thin pen, draw light guides: a long, flat box with the Line tool, and a tall oval on the right with two lines going back.</source>
            <extracomment>Page 64: step 1 of 5</extracomment>
            <translation>Heute zeichnest du Holz: ein Brett und einen Baumstamm. Zeichne mit dünnem Stift leichte Hilfslinien: mit der Linie ein langes, flaches Kästchen und rechts ein hohes Oval mit zwei Linien nach hinten.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the plank with the Line tool. With the Pen, draw the log: its round end, its long sides and a bumpy ring inside the end for the bark.</source>
            <extracomment>Page 65: step 2 of 5</extracomment>
            <translation>Drück auf +. Fahre das Brett mit der Linie nach. Zeichne mit dem Stift den Stamm: sein rundes Ende, die langen Seiten und im Ende einen holprigen Ring für die Rinde.</translation>
        </message>
        <message>
            <source>Now the rings of the log. Start with a small ring near the middle, then draw bigger rings around it. Let each ring wobble a little, like a real tree.</source>
            <extracomment>Page 66: step 3 of 5</extracomment>
            <translation>Jetzt die Jahresringe. Fang mit einem kleinen Ring nahe der Mitte an und zeichne größere Ringe drumherum. Jeder Ring darf ein bisschen wackeln, wie bei einem echten Baum.</translation>
        </message>
        <message>
            <source>Pick the brown for the grain. With the Oval tool, draw a knot: an oval, a smaller one and a dark middle. Add wavy lines that bend round it like water round a stone.</source>
            <extracomment>Page 67: step 4 of 5</extracomment>
            <translation>Nimm Braun für die Maserung. Zeichne mit dem Oval ein Astloch: ein Oval, ein kleineres und eine dunkle Mitte. Dazu Wellenlinien, die sich darum biegen wie Wasser um einen Stein.</translation>
        </message>
        <message>
            <source>Still in brown, finish with rough bark lines along the log and a crack in its end. Add short curves on the end of the plank and lines along its front.</source>
            <extracomment>Page 68: step 5 of 5</extracomment>
            <translation>Immer noch in Braun: raue Rindenstriche den Stamm entlang und ein Riss in seinem Ende. Dazu kurze Bögen am Ende des Bretts und Linien auf seiner Vorderseite.</translation>
        </message>
        <message>
            <source>the flat box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das flache Kästchen</translation>
        </message>
        <message>
            <source>the tall oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das hohe Oval</translation>
        </message>
        <message>
            <source>the two lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die zwei Linien</translation>
        </message>
        <message>
            <source>the plank</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Brett</translation>
        </message>
        <message>
            <source>the round end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das runde Ende</translation>
        </message>
        <message>
            <source>the long sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die langen Seiten</translation>
        </message>
        <message>
            <source>the bark</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Rinde</translation>
        </message>
        <message>
            <source>the rings</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Jahresringe</translation>
        </message>
        <message>
            <source>the knot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Astloch</translation>
        </message>
        <message>
            <source>the wavy lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wellenlinien</translation>
        </message>
        <message>
            <source>the bark lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Rindenstriche</translation>
        </message>
        <message>
            <source>the crack</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Riss</translation>
        </message>
        <message>
            <source>the short curves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kurzen Bögen</translation>
        </message>
        <message>
            <source>the front lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien vorne</translation>
        </message>
    </context>
    <context>
        <name>lesson-13</name>
        <message>
            <source>Today: a window. With a thin pen, draw light guides: a tall box with a cross, a rod line above it and a sill line below.</source>
            <extracomment>Page 69: step 1 of 5</extracomment>
            <translation>Heute: ein Fenster. Zeichne mit dünnem Stift leichte Hilfslinien: ein hohes Kästchen mit einem Kreuz, darüber eine Linie für die Stange und darunter eine für das Fensterbrett.</translation>
        </message>
        <message>
            <source>Press the + button. Use the Oval tool for a ball at each end of the rod line. Draw the rod and two curtains, pulled in at the middle.</source>
            <extracomment>Page 70: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne mit dem Oval an jedes Ende der Stangenlinie eine Kugel. Zeichne die Stange und zwei Vorhänge, in der Mitte zusammengerafft.</translation>
        </message>
        <message>
            <source>Between the curtains, go over the frame, the glass with a bar down and across, and the sill. Stop each line at the curtains.</source>
            <extracomment>Page 71: step 3 of 5</extracomment>
            <translation>Fahre zwischen den Vorhängen den Rahmen nach, das Glas mit einer Sprosse hinunter und quer, und das Fensterbrett. Hör mit jeder Linie an den Vorhängen auf.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Tie each curtain with a band, and draw long folds above and below it. Add a sun and a cloud outside.</source>
            <extracomment>Page 72: step 4 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Binde jeden Vorhang mit einem Band und zeichne lange Falten darüber und darunter. Draußen eine Sonne und eine Wolke.</translation>
        </message>
        <message>
            <source>Draw a pot on the sill and rub out the lines inside it with the Eraser. Pick the green for stems and leaves, the red for Oval tool flowers.</source>
            <extracomment>Page 73: step 5 of 5</extracomment>
            <translation>Stell einen Topf aufs Fensterbrett und radiere die Linien darin weg. Nimm Grün für Stiele und Blätter und Rot für Blüten mit dem Oval.</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das hohe Kästchen</translation>
        </message>
        <message>
            <source>the cross</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Kreuz</translation>
        </message>
        <message>
            <source>the rod line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie für die Stange</translation>
        </message>
        <message>
            <source>the sill line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie für das Fensterbrett</translation>
        </message>
        <message>
            <source>the balls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kugeln</translation>
        </message>
        <message>
            <source>the rod</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stange</translation>
        </message>
        <message>
            <source>the curtains</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Vorhänge</translation>
        </message>
        <message>
            <source>the frame</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rahmen</translation>
        </message>
        <message>
            <source>the glass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Glas</translation>
        </message>
        <message>
            <source>the sill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Fensterbrett</translation>
        </message>
        <message>
            <source>the bands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bänder</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Falten</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Sonne</translation>
        </message>
        <message>
            <source>the cloud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wolke</translation>
        </message>
        <message>
            <source>the pot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Topf</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stiele</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blüten</translation>
        </message>
    </context>
    <context>
        <name>lesson-14</name>
        <message>
            <source>Today you draw a fish. With a thin pen, draw light guides: a long oval for the body, a line through its middle and a triangle at the back for the tail.</source>
            <extracomment>Page 74: step 1 of 5</extracomment>
            <translation>Heute zeichnest du einen Fisch. Zeichne mit dünnem Stift leichte Hilfslinien: ein langes Oval als Körper, eine Linie durch die Mitte und hinten ein Dreieck für die Schwanzflosse.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the body with the Pen: round at the front and narrow at the back. Add a big tail with a notch in the middle.</source>
            <extracomment>Page 75: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne mit dem Stift den Körper: vorne rund und hinten schmal. Dazu eine große Schwanzflosse mit einer Kerbe in der Mitte.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Now the fins: a big fin on the back, two small ones underneath and one on the side, just behind the head.</source>
            <extracomment>Page 76: step 3 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Jetzt die Flossen: eine große auf dem Rücken, zwei kleine unten und eine an der Seite, gleich hinter dem Kopf.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a big round eye with a dark middle. Draw a small mouth at the front. Add a curved line for the gill.</source>
            <extracomment>Page 77: step 4 of 5</extracomment>
            <translation>Zeichne mit dem Oval ein großes, rundes Auge mit dunkler Mitte. Vorne kommt ein kleiner Mund hin. Dazu eine gebogene Linie für die Kieme.</translation>
        </message>
        <message>
            <source>Make it a goldfish: pick the orange for rows of little curved scales and thin lines on the fins and the tail. Pick the light blue for bubbles near the mouth.</source>
            <extracomment>Page 78: step 5 of 5</extracomment>
            <translation>Mach einen Goldfisch daraus: Nimm Orange für Reihen kleiner, runder Schuppen und dünne Linien auf Flossen und Schwanz. Nimm Hellblau für Blasen am Mund.</translation>
        </message>
        <message>
            <source>the long oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das lange Oval</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mittellinie</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Dreieck</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Körper</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schwanzflosse</translation>
        </message>
        <message>
            <source>the big fin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die große Flosse</translation>
        </message>
        <message>
            <source>the small fins</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleinen Flossen</translation>
        </message>
        <message>
            <source>the side fin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Seitenflosse</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Auge</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Mund</translation>
        </message>
        <message>
            <source>the gill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kieme</translation>
        </message>
        <message>
            <source>the scales</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schuppen</translation>
        </message>
        <message>
            <source>the thin lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die dünnen Linien</translation>
        </message>
        <message>
            <source>the bubbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blasen</translation>
        </message>
    </context>
    <context>
        <name>lesson-15</name>
        <message>
            <source>Today you draw a kite. With a thin pen and the Line tool, draw a long, leaning guide line. Cross it near the top with a shorter line.</source>
            <extracomment>Page 79: step 1 of 6</extracomment>
            <translation>Heute zeichnest du einen Flugdrachen. Zeichne mit dünnem Stift und der Linie eine lange, schräge Hilfslinie. Kreuze sie weit oben mit einer kürzeren Linie.</translation>
        </message>
        <message>
            <source>Press the + button. Join the four ends of the lines with the Line tool. Now you have the diamond shape of the kite.</source>
            <extracomment>Page 80: step 2 of 6</extracomment>
            <translation>Drück auf +. Verbinde die vier Enden der Linien mit der Linie. Jetzt hast du die Rautenform des Drachens.</translation>
        </message>
        <message>
            <source>Draw the two sticks of the kite, each with two lines close together. Put a dark knot where they cross.</source>
            <extracomment>Page 81: step 3 of 6</extracomment>
            <translation>Zeichne die zwei Stäbe des Drachens, jeden mit zwei Linien dicht nebeneinander. Wo sie sich kreuzen, kommt ein dunkler Knoten hin.</translation>
        </message>
        <message>
            <source>Rub out the guide lines with the Eraser. Switch to the Pen. Draw a long, wavy tail that hangs from the bottom point of the kite.</source>
            <extracomment>Page 82: step 4 of 6</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Nimm den Stift. Zeichne einen langen, welligen Schwanz, der unten an der Spitze des Drachens hängt.</translation>
        </message>
        <message>
            <source>Pick the red from the colour strip. Tie three bows on the tail: each is two small triangles, one on each side, touching at their points.</source>
            <extracomment>Page 83: step 5 of 6</extracomment>
            <translation>Nimm Rot aus der Farbleiste. Binde drei Schleifen an den Schwanz: Jede sind zwei kleine Dreiecke, eins auf jeder Seite, die sich mit den Spitzen berühren.</translation>
        </message>
        <message>
            <source>In black, draw the string to the bottom right corner, clouds and wind lines. Last, pick the orange for stripes in two parts of the kite.</source>
            <extracomment>Page 84: step 6 of 6</extracomment>
            <translation>Zeichne in Schwarz die Schnur zur Ecke unten rechts, Wolken und Windstriche. Zum Schluss nimm Orange für Streifen in zwei Teilen des Drachens.</translation>
        </message>
        <message>
            <source>the long line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die lange Linie</translation>
        </message>
        <message>
            <source>the shorter line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kürzere Linie</translation>
        </message>
        <message>
            <source>the diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Raute</translation>
        </message>
        <message>
            <source>the long stick</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der lange Stab</translation>
        </message>
        <message>
            <source>the short stick</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der kurze Stab</translation>
        </message>
        <message>
            <source>the knot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Knoten</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schwanz</translation>
        </message>
        <message>
            <source>the bows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schleifen</translation>
        </message>
        <message>
            <source>the string</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schnur</translation>
        </message>
        <message>
            <source>the clouds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wolken</translation>
        </message>
        <message>
            <source>the wind lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Windstriche</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Streifen</translation>
        </message>
    </context>
    <context>
        <name>lesson-16</name>
        <message>
            <source>Today you draw a dragon. With a thin pen, draw light guides: a circle for the head, a big oval for the body, a line for the neck and a long curve for the tail.</source>
            <extracomment>Page 85: step 1 of 6</extracomment>
            <translation>Heute zeichnest du einen Drachen. Zeichne mit dünnem Stift leichte Hilfslinien: einen Kreis für den Kopf, ein großes Oval für den Körper, eine Linie für den Hals und eine lange Kurve für den Schwanz.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the head with the Pen: a round top and a long snout in front. Add a thick neck with two curved lines down to the body.</source>
            <extracomment>Page 86: step 2 of 6</extracomment>
            <translation>Drück auf +. Zeichne den Kopf mit dem Stift: oben rund, vorne eine lange Schnauze. Gib ihm einen dicken Hals mit zwei gebogenen Linien bis zum Körper.</translation>
        </message>
        <message>
            <source>Draw the round back and the belly over the big oval. Let the tail get thinner along its curve, and give it a pointed tip, like an arrow.</source>
            <extracomment>Page 87: step 3 of 6</extracomment>
            <translation>Zeichne den runden Rücken und den Bauch über das große Oval. Lass den Schwanz entlang der Kurve dünner werden und gib ihm eine Spitze wie ein Pfeil.</translation>
        </message>
        <message>
            <source>Draw a big back leg and a front leg: round at the top, thin at the ankle, with a long clawed foot. Rub out the belly inside them with the Eraser. Add two far legs, bent the same way.</source>
            <extracomment>Page 88: step 4 of 6</extracomment>
            <translation>Zeichne ein großes Hinterbein und ein Vorderbein: oben rund, am Knöchel dünn, mit einem langen Fuß mit Krallen. Radiere den Bauch darin weg. Dazu zwei Beine dahinter, genauso gebeugt.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw spikes along the back and tail, stripes under the neck, a big wing with a wavy edge and two bones, and two horns.</source>
            <extracomment>Page 89: step 5 of 6</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne Zacken auf Rücken und Schwanz, Streifen unter dem Hals, einen großen Flügel mit welligem Rand und zwei Knochen, dazu zwei Hörner.</translation>
        </message>
        <message>
            <source>Finish the face: a round eye with a brow, a nostril and a smile. Add a puff of smoke from the nose. Your dragon is done!</source>
            <extracomment>Page 90: step 6 of 6</extracomment>
            <translation>Mach das Gesicht fertig: ein rundes Auge mit Braue, ein Nasenloch und ein Lächeln. Aus der Nase kommt ein Rauchwölkchen. Dein Drache ist fertig!</translation>
        </message>
        <message>
            <source>the head circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kopfkreis</translation>
        </message>
        <message>
            <source>the body oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Körperoval</translation>
        </message>
        <message>
            <source>the neck line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Halslinie</translation>
        </message>
        <message>
            <source>the tail curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schwanzkurve</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kopf</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Hals</translation>
        </message>
        <message>
            <source>the back and the belly</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rücken und der Bauch</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schwanz</translation>
        </message>
        <message>
            <source>the tip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Spitze</translation>
        </message>
        <message>
            <source>the far legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Beine dahinter</translation>
        </message>
        <message>
            <source>the back leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Hinterbein</translation>
        </message>
        <message>
            <source>the front leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Vorderbein</translation>
        </message>
        <message>
            <source>the spikes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zacken</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Streifen</translation>
        </message>
        <message>
            <source>the wing</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Flügel</translation>
        </message>
        <message>
            <source>the horns</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Hörner</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Auge</translation>
        </message>
        <message>
            <source>the nostril</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Nasenloch</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Lächeln</translation>
        </message>
        <message>
            <source>the puff of smoke</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Rauchwölkchen</translation>
        </message>
    </context>
    <context>
        <name>lesson-17</name>
        <message>
            <source>Today you draw a cat. With a thin pen, draw light guides: a circle for the head, a big oval for the body and a line down the middle.</source>
            <extracomment>Page 91: step 1 of 5</extracomment>
            <translation>Heute zeichnest du eine Katze. Zeichne mit dünnem Stift leichte Hilfslinien: einen Kreis für den Kopf, ein großes Oval für den Körper und eine Linie in der Mitte nach unten.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw two pointed ears on top of the circle and fluffy, zigzag cheeks at the sides.</source>
            <extracomment>Page 92: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne mit dem Stift zwei spitze Ohren oben auf den Kreis und an den Seiten flauschige Zickzack-Backen.</translation>
        </message>
        <message>
            <source>Oval tool: four flat paws at the bottom. Pen: the body round the big oval, two front legs and a round hip on each side.</source>
            <extracomment>Page 93: step 3 of 5</extracomment>
            <translation>Mit dem Oval: vier flache Pfoten unten. Mit dem Stift: den Körper um das große Oval, zwei Vorderbeine und auf jeder Seite eine runde Hüfte.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw eyes with tall pupils, a nose, a &quot;w&quot; mouth and whiskers, and a long tail curling up.</source>
            <extracomment>Page 94: step 4 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne Augen mit hohen Pupillen, eine Nase, einen „w“-Mund, Schnurrhaare und einen langen Schwanz, der sich hochringelt.</translation>
        </message>
        <message>
            <source>Press the - button for lines inside the ears, a zigzag at the chest and toes. Last, pick the orange for stripes on the head, body and tail.</source>
            <extracomment>Page 95: step 5 of 5</extracomment>
            <translation>Drück auf - für Linien in den Ohren, ein Zickzack an der Brust und Zehen. Zum Schluss nimm Orange für Streifen auf Kopf, Körper und Schwanz.</translation>
        </message>
        <message>
            <source>the head circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kopfkreis</translation>
        </message>
        <message>
            <source>the body oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Körperoval</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mittellinie</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Ohren</translation>
        </message>
        <message>
            <source>the cheeks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Backen</translation>
        </message>
        <message>
            <source>the paws</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Pfoten</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Körper</translation>
        </message>
        <message>
            <source>the front legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Vorderbeine</translation>
        </message>
        <message>
            <source>the hips</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Hüften</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augen</translation>
        </message>
        <message>
            <source>the nose and mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>Nase und Mund</translation>
        </message>
        <message>
            <source>the whiskers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schnurrhaare</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schwanz</translation>
        </message>
        <message>
            <source>the lines inside the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien in den Ohren</translation>
        </message>
        <message>
            <source>the zigzag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Zickzack</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zehen</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Streifen</translation>
        </message>
    </context>
    <context>
        <name>lesson-18</name>
        <message>
            <source>Today: ice cubes. With a thin pen and the Line tool, draw light guides: a box with a slanted top and side, a cube with a corner towards you, and a small cube in front.</source>
            <extracomment>Page 96: step 1 of 5</extracomment>
            <translation>Heute: Eiswürfel. Zeichne mit dünnem Stift und der Linie leichte Hilfslinien: eine Kiste mit schräger Oberseite und Seite, einen Würfel mit einer Ecke zu dir hin und vorne einen kleinen Würfel.</translation>
        </message>
        <message>
            <source>Press the + button and go over the small cube with the Pen. Make its corners a little round, because ice melts at the edges. Draw the three lines that meet at its front corner.</source>
            <extracomment>Page 97: step 2 of 5</extracomment>
            <translation>Drück auf + und fahr den kleinen Würfel mit dem Stift nach. Mach seine Ecken ein bisschen rund, denn Eis schmilzt an den Kanten. Zeichne die drei Linien, die sich vorne an seiner Ecke treffen.</translation>
        </message>
        <message>
            <source>Draw the other cube and the box the same way. The small cube is in front: stop the lines where they meet it. Add a wavy puddle under them.</source>
            <extracomment>Page 98: step 3 of 5</extracomment>
            <translation>Zeichne den anderen Würfel und die Kiste genauso. Der kleine Würfel ist vorne: Hör mit den Linien auf, wo sie ihn treffen. Darunter kommt eine wellige Pfütze.</translation>
        </message>
        <message>
            <source>Now make them look like ice. Pick the light blue and press the - button: a smaller shape inside each top, a few zigzag cracks and some tiny bubbles.</source>
            <extracomment>Page 99: step 4 of 5</extracomment>
            <translation>Jetzt sollen sie wie Eis aussehen. Nimm Hellblau und drück auf -: eine kleinere Form in jeder Oberseite, ein paar Zickzack-Risse und winzige Bläschen.</translation>
        </message>
        <message>
            <source>Still in light blue, finish with short shiny lines on the cubes, a few lines of water in the puddle, a drip and some little sparkles.</source>
            <extracomment>Page 100: step 5 of 5</extracomment>
            <translation>Mach in Hellblau weiter: kurze glänzende Striche auf den Würfeln, ein paar Wasserlinien in der Pfütze, ein Tropfen und kleine Glitzerpunkte.</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kiste</translation>
        </message>
        <message>
            <source>the cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Würfel</translation>
        </message>
        <message>
            <source>the small cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der kleine Würfel</translation>
        </message>
        <message>
            <source>the three lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die drei Linien</translation>
        </message>
        <message>
            <source>the other cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der andere Würfel</translation>
        </message>
        <message>
            <source>the puddle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Pfütze</translation>
        </message>
        <message>
            <source>the smaller shapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleineren Formen</translation>
        </message>
        <message>
            <source>the cracks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Risse</translation>
        </message>
        <message>
            <source>the bubbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bläschen</translation>
        </message>
        <message>
            <source>the shiny lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die glänzenden Striche</translation>
        </message>
        <message>
            <source>the water</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Wasser</translation>
        </message>
        <message>
            <source>the drip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Tropfen</translation>
        </message>
        <message>
            <source>the sparkles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Glitzerpunkte</translation>
        </message>
    </context>
    <context>
        <name>lesson-19</name>
        <message>
            <source>Today: a basket. With a thin pen, draw light guides: a wide, flat oval for the top, sides down to a narrower bottom and a tall arch above.</source>
            <extracomment>Page 101: step 1 of 5</extracomment>
            <translation>Heute: ein Korb. Zeichne mit dünnem Stift leichte Hilfslinien: ein breites, flaches Oval für oben, Seiten nach unten zu einem schmaleren Boden und darüber einen hohen Bogen.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the oval with the Oval tool, then a smaller one inside: the rim. Use the Pen for round sides.</source>
            <extracomment>Page 102: step 2 of 5</extracomment>
            <translation>Drück auf +. Fahr das Oval mit dem Oval nach, dann ein kleineres darin: der Rand. Nimm den Stift für runde Seiten.</translation>
        </message>
        <message>
            <source>Draw the handle: two arches from the rim. Add three round apples, then rub out the guides and the rim inside the apples with the Eraser.</source>
            <extracomment>Page 103: step 3 of 5</extracomment>
            <translation>Zeichne den Henkel: zwei Bögen vom Rand aus. Dazu drei runde Äpfel. Radiere dann die Hilfslinien und den Rand in den Äpfeln mit dem Radierer weg.</translation>
        </message>
        <message>
            <source>Now the weave, in brown: curved rows across the basket, short upright strokes in each row, and slanted lines round the rim.</source>
            <extracomment>Page 104: step 4 of 5</extracomment>
            <translation>Jetzt das Flechtmuster, in Braun: gebogene Reihen quer über den Korb, kurze senkrechte Striche in jeder Reihe und schräge Linien rund um den Rand.</translation>
        </message>
        <message>
            <source>Pick the black again: slanted lines along the handle, a stem and a shine on each apple. Last, pick the green for a leaf on each.</source>
            <extracomment>Page 105: step 5 of 5</extracomment>
            <translation>Nimm wieder Schwarz: schräge Linien auf dem Henkel, einen Stiel und einen Glanz auf jedem Apfel. Zum Schluss nimm Grün für ein Blatt an jedem.</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das flache Oval</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Seiten</translation>
        </message>
        <message>
            <source>the tall arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der hohe Bogen</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Oval</translation>
        </message>
        <message>
            <source>the rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rand</translation>
        </message>
        <message>
            <source>the round sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die runden Seiten</translation>
        </message>
        <message>
            <source>the handle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Henkel</translation>
        </message>
        <message>
            <source>the apples</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Äpfel</translation>
        </message>
        <message>
            <source>the rows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Reihen</translation>
        </message>
        <message>
            <source>the upright strokes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die senkrechten Striche</translation>
        </message>
        <message>
            <source>the slanted lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die schrägen Linien</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stiele</translation>
        </message>
        <message>
            <source>the shine</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Glanz</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blätter</translation>
        </message>
    </context>
    <context>
        <name>lesson-20</name>
        <message>
            <source>Today: a hedgehog. With a thin pen, draw light guides: a big dome for the body, and a long triangle on the left for the snout. Add the ground with the Line tool.</source>
            <extracomment>Page 106: step 1 of 6</extracomment>
            <translation>Heute: ein Igel. Zeichne mit dünnem Stift leichte Hilfslinien: eine große Kuppel für den Körper und links ein langes Dreieck für die Schnauze. Zeichne den Boden mit der Linie.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw the face: a long, pointed snout and a round chin. Draw a curved line where the spikes begin, and the soft belly along the bottom.</source>
            <extracomment>Page 107: step 2 of 6</extracomment>
            <translation>Drück auf +. Zeichne mit dem Stift das Gesicht: eine lange, spitze Schnauze und ein rundes Kinn. Zeichne eine gebogene Linie, wo die Stacheln anfangen, und unten den weichen Bauch.</translation>
        </message>
        <message>
            <source>Use the Oval tool for an apple on its back. Then draw a zigzag of spikes over the body, from the face to the tail. Stop at the apple.</source>
            <extracomment>Page 108: step 3 of 6</extracomment>
            <translation>Nimm das Oval für einen Apfel auf seinem Rücken. Zeichne dann ein Zickzack aus Stacheln über den Körper, vom Gesicht bis zum Schwanz. Hör beim Apfel auf.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add a small round ear and a dark eye. Colour a dark nose at the tip with the Pen. Draw four little feet.</source>
            <extracomment>Page 109: step 4 of 6</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne ein kleines rundes Ohr und ein dunkles Auge. Mal mit dem Stift vorne an der Spitze eine dunkle Nase. Zeichne vier kleine Füße.</translation>
        </message>
        <message>
            <source>Press the - button. Fill the back with rows of short spikes: quick lines that point up and back. Give the apple a stem and a shine.</source>
            <extracomment>Page 110: step 5 of 6</extracomment>
            <translation>Drück auf -. Füll den Rücken mit Reihen kurzer Stacheln: schnelle Striche nach oben und hinten. Gib dem Apfel einen Stiel und einen Glanz.</translation>
        </message>
        <message>
            <source>Finish with a little smile and a few whiskers. Pick the green for tufts of grass and a leaf on the apple.</source>
            <extracomment>Page 111: step 6 of 6</extracomment>
            <translation>Zum Schluss ein kleines Lächeln und ein paar Schnurrhaare. Nimm Grün für Grasbüschel und ein Blatt am Apfel.</translation>
        </message>
        <message>
            <source>the dome</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kuppel</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Dreieck</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Boden</translation>
        </message>
        <message>
            <source>the snout</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schnauze</translation>
        </message>
        <message>
            <source>the curved line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die gebogene Linie</translation>
        </message>
        <message>
            <source>the belly</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Bauch</translation>
        </message>
        <message>
            <source>the apple</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Apfel</translation>
        </message>
        <message>
            <source>the zigzag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Zickzack</translation>
        </message>
        <message>
            <source>the ear</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Ohr</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Auge</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nase</translation>
        </message>
        <message>
            <source>the feet</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Füße</translation>
        </message>
        <message>
            <source>the spikes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stacheln</translation>
        </message>
        <message>
            <source>the stem and the shine</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Stiel und der Glanz</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Lächeln</translation>
        </message>
        <message>
            <source>the whiskers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schnurrhaare</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gras</translation>
        </message>
        <message>
            <source>the leaf</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Blatt</translation>
        </message>
    </context>
    <context>
        <name>lesson-21</name>
        <message>
            <source>Today you draw a house. With a thin pen and the Line tool, draw light guides: a box with a triangle on top, the end of the house, and a long box beside it.</source>
            <extracomment>Page 112: step 1 of 7</extracomment>
            <translation>Heute zeichnest du ein Haus. Zeichne mit dünnem Stift und der Linie leichte Hilfslinien: einen Kasten mit einem Dreieck darauf, die Giebelseite, und daneben einen langen Kasten.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the walls with the Line tool. Then draw a long ground line under the house.</source>
            <extracomment>Page 113: step 2 of 7</extracomment>
            <translation>Drück auf +. Fahr die Wände mit der Linie nach. Zeichne dann unter dem Haus eine lange Bodenlinie.</translation>
        </message>
        <message>
            <source>Now the roof. Draw two slanting lines over the triangle and a second line just inside. Then draw the long top line to the right and the edge of the roof.</source>
            <extracomment>Page 114: step 3 of 7</extracomment>
            <translation>Jetzt das Dach. Zeichne zwei schräge Linien über das Dreieck und knapp darin eine zweite Linie. Zeichne dann die lange obere Linie nach rechts und die Dachkante.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add a chimney on the roof and rub out the roof line inside it. Draw the door with a round top, a handle and a step.</source>
            <extracomment>Page 115: step 4 of 7</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Setz einen Schornstein aufs Dach und radiere die Dachlinie darin weg. Zeichne die Tür mit rundem Bogen, einer Klinke und einer Stufe.</translation>
        </message>
        <message>
            <source>Draw the windows with the Line tool, with a cross in each. Use the Oval tool for the little round window under the roof.</source>
            <extracomment>Page 116: step 5 of 7</extracomment>
            <translation>Zeichne die Fenster mit der Linie, mit einem Kreuz in jedem. Nimm das Oval für das kleine runde Fenster unter dem Dach.</translation>
        </message>
        <message>
            <source>Add a sill under each window and a band round the chimney. Pick the red for a few lines across the roof, the tiles, and the green for a leafy bush at each corner.</source>
            <extracomment>Page 117: step 6 of 7</extracomment>
            <translation>Zeichne eine Fensterbank unter jedes Fenster und ein Band um den Schornstein. Nimm Rot für ein paar Linien quer übers Dach, die Ziegel, und Grün für einen Busch an jeder Ecke.</translation>
        </message>
        <message>
            <source>Pick the black again for a path to the door and a curl of smoke. Last, pick the green for tufts of grass. Your house is done!</source>
            <extracomment>Page 118: step 7 of 7</extracomment>
            <translation>Nimm wieder Schwarz für einen Weg zur Tür und einen Rauchkringel. Zum Schluss nimm Grün für Grasbüschel. Dein Haus ist fertig!</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kasten</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Dreieck</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der lange Kasten</translation>
        </message>
        <message>
            <source>the walls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wände</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bodenlinie</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die schrägen Linien</translation>
        </message>
        <message>
            <source>the second line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die zweite Linie</translation>
        </message>
        <message>
            <source>the top line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die obere Linie</translation>
        </message>
        <message>
            <source>the edge of the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Dachkante</translation>
        </message>
        <message>
            <source>the chimney</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schornstein</translation>
        </message>
        <message>
            <source>the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Tür</translation>
        </message>
        <message>
            <source>the step</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stufe</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fenster</translation>
        </message>
        <message>
            <source>the round window</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das runde Fenster</translation>
        </message>
        <message>
            <source>the sills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fensterbänke</translation>
        </message>
        <message>
            <source>the band</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Band</translation>
        </message>
        <message>
            <source>the tiles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Ziegel</translation>
        </message>
        <message>
            <source>the bushes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Büsche</translation>
        </message>
        <message>
            <source>the path</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Weg</translation>
        </message>
        <message>
            <source>the smoke</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rauch</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gras</translation>
        </message>
    </context>
    <context>
        <name>lesson-22</name>
        <message>
            <source>Today: a skateboard. With a thin pen, draw light guides: a long box, a line down its middle and two lines across it for the wheels.</source>
            <extracomment>Page 119: step 1 of 5</extracomment>
            <translation>Heute: ein Skateboard. Zeichne mit dünnem Stift leichte Hilfslinien: einen langen Kasten, eine Linie durch seine Mitte und zwei Querlinien für die Räder.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the board inside the box with the Pen. Keep the long sides straight and round off both ends.</source>
            <extracomment>Page 120: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne das Brett mit dem Stift in den Kasten. Halte die langen Seiten gerade und runde beide Enden ab.</translation>
        </message>
        <message>
            <source>Add the wheels at the marks: a small rounded block sticking out on each side of the board. Then rub out the guides with the Eraser.</source>
            <extracomment>Page 121: step 3 of 5</extracomment>
            <translation>Setz die Räder an die Striche: an jeder Seite des Bretts ein kleiner, runder Klotz, der heraussteht. Dann radiere die Hilfslinien mit dem Radierer weg.</translation>
        </message>
        <message>
            <source>Draw a line inside the edge and a curve near each end. Pick the orange: an Oval tool circle in the middle, with a star in it.</source>
            <extracomment>Page 122: step 4 of 5</extracomment>
            <translation>Zeichne innen eine Linie am Rand entlang und nah an jedem Ende einen Bogen. Nimm Orange: ein Kreis mit dem Oval in der Mitte, mit einem Stern darin.</translation>
        </message>
        <message>
            <source>Pick the black again for four dots, the bolts, at each pair of wheels, and a line in each wheel. Your skateboard is ready!</source>
            <extracomment>Page 123: step 5 of 5</extracomment>
            <translation>Nimm wieder Schwarz für vier Punkte, die Schrauben, bei jedem Räderpaar und eine Linie in jedem Rad. Dein Skateboard ist fertig!</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der lange Kasten</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mittellinie</translation>
        </message>
        <message>
            <source>the wheel lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Radlinien</translation>
        </message>
        <message>
            <source>the board</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Brett</translation>
        </message>
        <message>
            <source>the wheels</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Räder</translation>
        </message>
        <message>
            <source>the line inside the edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie am Rand</translation>
        </message>
        <message>
            <source>the curves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bögen</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kreis</translation>
        </message>
        <message>
            <source>the star</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Stern</translation>
        </message>
        <message>
            <source>the bolts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schrauben</translation>
        </message>
        <message>
            <source>the lines in the wheels</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien in den Rädern</translation>
        </message>
    </context>
    <context>
        <name>lesson-23</name>
        <message>
            <source>Today: a bird. With a thin pen, draw light guides: a wide oval for the body, a circle above its right end for the head, a long line for the branch and a short one for the tail.</source>
            <extracomment>Page 124: step 1 of 5</extracomment>
            <translation>Heute: ein Vogel. Zeichne mit dünnem Stift leichte Hilfslinien: ein breites Oval als Körper, einen Kreis über seinem rechten Ende als Kopf, eine lange Linie als Ast und eine kurze als Schwanz.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the outline around the shapes with the Pen: a round head, a soft belly and a long tail. Add a pointed beak.</source>
            <extracomment>Page 125: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne mit dem Stift den Umriss um die Formen: einen runden Kopf, einen weichen Bauch und einen langen Schwanz. Dazu ein spitzer Schnabel.</translation>
        </message>
        <message>
            <source>Add the wing, a long leaf shape on the body, and a dark eye with a tiny white spot. Draw the branch under the bird.</source>
            <extracomment>Page 126: step 3 of 5</extracomment>
            <translation>Zeichne den Flügel, eine lange Blattform auf dem Körper, und ein dunkles Auge mit einem winzigen weißen Fleck. Zeichne den Ast unter den Vogel.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw two short legs down to the branch, with toes curling over it. Pick the green for a twig with two leaves.</source>
            <extracomment>Page 127: step 4 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne zwei kurze Beine bis zum Ast, die Zehen um ihn gebogen. Nimm Grün für einen Zweig mit zwei Blättern.</translation>
        </message>
        <message>
            <source>Pick the dark blue for feather lines on the wing and tail, and little curves on the chest. Last, in black, a line on the beak and marks of bark on the branch.</source>
            <extracomment>Page 128: step 5 of 5</extracomment>
            <translation>Nimm Dunkelblau für Federlinien auf Flügel und Schwanz und kleine Bögen auf der Brust. Zum Schluss in Schwarz: ein Strich am Schnabel und Rinde am Ast.</translation>
        </message>
        <message>
            <source>the wide oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das breite Oval</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kreis</translation>
        </message>
        <message>
            <source>the long line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die lange Linie</translation>
        </message>
        <message>
            <source>the short line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kurze Linie</translation>
        </message>
        <message>
            <source>the outline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Umriss</translation>
        </message>
        <message>
            <source>the beak</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schnabel</translation>
        </message>
        <message>
            <source>the wing</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Flügel</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Auge</translation>
        </message>
        <message>
            <source>the branch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Ast</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Beine</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zehen</translation>
        </message>
        <message>
            <source>the twig</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Zweig</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blätter</translation>
        </message>
        <message>
            <source>the feather lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Federlinien</translation>
        </message>
        <message>
            <source>the curves on the chest</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bögen auf der Brust</translation>
        </message>
        <message>
            <source>the line on the beak</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Strich am Schnabel</translation>
        </message>
        <message>
            <source>the bark</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Rinde</translation>
        </message>
    </context>
    <context>
        <name>lesson-24</name>
        <message>
            <source>Today: a car. Use the Oval tool for two wheels and a sun. With a thin pen, draw light guides: a long box on the wheels, a round roof on top.</source>
            <extracomment>Page 129: step 1 of 5</extracomment>
            <translation>Heute: ein Auto. Nimm das Oval für zwei Räder und eine Sonne. Zeichne mit dünnem Stift leichte Hilfslinien: einen langen Kasten auf den Rädern, oben ein rundes Dach.</translation>
        </message>
        <message>
            <source>Press the + button. Go round the shapes with the Pen: a round roof, a short bonnet and arches over the wheels. Add a cloud in the sky.</source>
            <extracomment>Page 130: step 2 of 5</extracomment>
            <translation>Drück auf +. Fahr mit dem Stift um die Formen: ein rundes Dach, eine kurze Motorhaube und Bögen über den Rädern. Dazu eine Wolke am Himmel.</translation>
        </message>
        <message>
            <source>Oval tool: a small circle with a dark dot in each wheel. Line tool: the road, with stripes on it. Pen: rays round the sun.</source>
            <extracomment>Page 131: step 3 of 5</extracomment>
            <translation>Oval: ein kleiner Kreis mit dunklem Punkt in jedem Rad. Linie: die Straße mit Streifen darauf. Stift: Strahlen um die Sonne.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw two windows under the roof and the door below the big one, with a small handle.</source>
            <extracomment>Page 132: step 4 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne zwei Fenster unter das Dach und unter das große die Tür mit einem kleinen Griff.</translation>
        </message>
        <message>
            <source>Add the bumpers and a line along the side. Last, colour in the lights: the front one orange, the back one red.</source>
            <extracomment>Page 133: step 5 of 5</extracomment>
            <translation>Zeichne die Stoßstangen und eine Linie an der Seite entlang. Zum Schluss mal die Lichter aus: vorne Orange, hinten Rot.</translation>
        </message>
        <message>
            <source>the wheels</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Räder</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Sonne</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der lange Kasten</translation>
        </message>
        <message>
            <source>the round roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das runde Dach</translation>
        </message>
        <message>
            <source>the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Dach</translation>
        </message>
        <message>
            <source>the cloud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wolke</translation>
        </message>
        <message>
            <source>the small circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleinen Kreise</translation>
        </message>
        <message>
            <source>the road</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Straße</translation>
        </message>
        <message>
            <source>the rays</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Strahlen</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fenster</translation>
        </message>
        <message>
            <source>the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Tür</translation>
        </message>
        <message>
            <source>the handle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Griff</translation>
        </message>
        <message>
            <source>the bumpers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stoßstangen</translation>
        </message>
        <message>
            <source>the line along the side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie an der Seite</translation>
        </message>
        <message>
            <source>the front light</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Licht vorne</translation>
        </message>
        <message>
            <source>the back light</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Licht hinten</translation>
        </message>
    </context>
    <context>
        <name>lesson-25</name>
        <message>
            <source>Today: a boy. With a thin pen, draw light guides: a circle for the head, a centre line, a small box for the body, and stick lines for the arms and legs. One arm waves.</source>
            <extracomment>Page 134: step 1 of 5</extracomment>
            <translation>Heute: ein Junge. Zeichne mit dünnem Stift leichte Hilfslinien: einen Kreis als Kopf, eine Mittellinie, einen kleinen Kasten als Körper und Striche für Arme und Beine. Ein Arm winkt.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the face round the circle with the Pen, two ears and spiky hair. Add two dark eyes with eyebrows.</source>
            <extracomment>Page 135: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne mit dem Stift das Gesicht um den Kreis, zwei Ohren und stachelige Haare. Dazu zwei dunkle Augen mit Augenbrauen.</translation>
        </message>
        <message>
            <source>Draw a short neck and his T-shirt, with one sleeve up and a stripe across. Add round hands with the Oval tool, then the arms.</source>
            <extracomment>Page 136: step 3 of 5</extracomment>
            <translation>Zeichne einen kurzen Hals und sein T-Shirt, einen Ärmel hoch, mit einem Streifen quer darüber. Mit dem Oval runde Hände, dann die Arme.</translation>
        </message>
        <message>
            <source>Now the shorts, and the legs down to two big shoes. Use the Oval tool for a ball right by his foot. Draw the ground with the Line tool.</source>
            <extracomment>Page 137: step 4 of 5</extracomment>
            <translation>Jetzt die kurze Hose und die Beine bis zu zwei großen Schuhen. Nimm das Oval für einen Ball direkt an seinem Fuß. Zeichne den Boden mit der Linie.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Give him a nose and a big smile, and draw a patch on the ball. Last, pick the brown for freckles.</source>
            <extracomment>Page 138: step 5 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Gib ihm eine Nase und ein breites Lächeln und zeichne einen Flicken auf den Ball. Zum Schluss nimm Braun für Sommersprossen.</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kreis</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mittellinie</translation>
        </message>
        <message>
            <source>the small box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der kleine Kasten</translation>
        </message>
        <message>
            <source>the arms and legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Arme und Beine</translation>
        </message>
        <message>
            <source>the face</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gesicht</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Ohren</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Haare</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augen</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Hals</translation>
        </message>
        <message>
            <source>the T-shirt</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das T-Shirt</translation>
        </message>
        <message>
            <source>the hands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Hände</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Arme</translation>
        </message>
        <message>
            <source>the shorts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kurze Hose</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Beine</translation>
        </message>
        <message>
            <source>the ball</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Ball</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Boden</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nase</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Lächeln</translation>
        </message>
        <message>
            <source>the patch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Flicken</translation>
        </message>
        <message>
            <source>the freckles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Sommersprossen</translation>
        </message>
    </context>
    <context>
        <name>lesson-26</name>
        <message>
            <source>Today: a fence going far away. With a thin pen, draw light guides: a flat line with a dot, two lines from the dot and an upright line.</source>
            <extracomment>Page 139: step 1 of 7</extracomment>
            <translation>Heute: ein Zaun, der weit weg führt. Zeichne mit dünnem Stift leichte Hilfslinien: eine flache Linie mit einem Punkt, zwei Linien vom Punkt aus und eine senkrechte Linie.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the first picket at the front: tall and wide, with a pointed top. Then the last one, small and thin, near the dot.</source>
            <extracomment>Page 140: step 2 of 7</extracomment>
            <translation>Drück auf +. Zeichne die erste Latte vorne: hoch und breit, oben spitz. Dann die letzte, klein und dünn, nah am Punkt.</translation>
        </message>
        <message>
            <source>Fill in the pickets between them, from the top line to the foot line. They get thinner and closer as they go back.</source>
            <extracomment>Page 141: step 3 of 7</extracomment>
            <translation>Füll die Latten dazwischen ein, von der oberen bis zur unteren Linie. Nach hinten werden sie dünner und rücken enger zusammen.</translation>
        </message>
        <message>
            <source>Give every picket a pointed top, like a little roof. Use the Oval tool for a sun in the sky, and add its rays.</source>
            <extracomment>Page 142: step 4 of 7</extracomment>
            <translation>Gib jeder Latte oben eine Spitze, wie ein kleines Dach. Nimm das Oval für eine Sonne am Himmel und zeichne ihre Strahlen.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the rails: short bits in the gaps. Add a ground line and a bush at the far end.</source>
            <extracomment>Page 143: step 5 of 7</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne die Querbretter: kurze Stücke in den Lücken. Dazu eine Bodenlinie und ganz hinten einen Busch.</translation>
        </message>
        <message>
            <source>Add a nail where each rail meets a picket. Pick the pink for two flowers in front: Pen petals round a filled-in middle.</source>
            <extracomment>Page 144: step 6 of 7</extracomment>
            <translation>Setz einen Nagel, wo ein Querbrett eine Latte trifft. Nimm Rosa für zwei Blumen vorne: Blütenblätter mit dem Stift um eine ausgemalte Mitte.</translation>
        </message>
        <message>
            <source>Pick the black and press the - button for wood grain on the big pickets. Last, pick the green for grass along the foot and stems with leaves.</source>
            <extracomment>Page 145: step 7 of 7</extracomment>
            <translation>Nimm Schwarz und drück auf - für die Holzmaserung der großen Latten. Zum Schluss nimm Grün für Gras unten am Zaun und Stängel mit Blättern.</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die flache Linie</translation>
        </message>
        <message>
            <source>the two lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die zwei Linien</translation>
        </message>
        <message>
            <source>the upright line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die senkrechte Linie</translation>
        </message>
        <message>
            <source>the first picket</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die erste Latte</translation>
        </message>
        <message>
            <source>the last one</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die letzte Latte</translation>
        </message>
        <message>
            <source>the pickets</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Latten</translation>
        </message>
        <message>
            <source>the pointed tops</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Spitzen</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Sonne</translation>
        </message>
        <message>
            <source>the rays</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Strahlen</translation>
        </message>
        <message>
            <source>the rails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Querbretter</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bodenlinie</translation>
        </message>
        <message>
            <source>the bush</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Busch</translation>
        </message>
        <message>
            <source>the nails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nägel</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blumen</translation>
        </message>
        <message>
            <source>the wood grain</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Holzmaserung</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gras</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stängel</translation>
        </message>
    </context>
    <context>
        <name>lesson-27</name>
        <message>
            <source>Today: a tunnel. Every line going in points to one dot. With a thin pen, draw light guides: a flat line with a dot, a big box, and lines from its corners to the dot.</source>
            <extracomment>Page 146: step 1 of 7</extracomment>
            <translation>Heute: ein Tunnel. Jede Linie, die hineinführt, zeigt auf einen Punkt. Zeichne mit dünnem Stift leichte Hilfslinien: eine flache Linie mit Punkt, einen großen Kasten und Linien von seinen Ecken zum Punkt.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the mouth of the tunnel inside the box: two straight walls and a big round arch on top.</source>
            <extracomment>Page 147: step 2 of 7</extracomment>
            <translation>Drück auf +. Zeichne die Öffnung des Tunnels in den Kasten: zwei gerade Wände und oben einen großen runden Bogen.</translation>
        </message>
        <message>
            <source>Draw a much smaller arch near the dot: the far end. Join the feet of the two arches with lines that run to the dot.</source>
            <extracomment>Page 148: step 3 of 7</extracomment>
            <translation>Zeichne einen viel kleineren Bogen nah am Punkt: das hintere Ende. Verbinde die Füße der zwei Bögen mit Linien, die zum Punkt laufen.</translation>
        </message>
        <message>
            <source>Add three arches in between, each one smaller as it goes back. The gaps between them get smaller too.</source>
            <extracomment>Page 149: step 4 of 7</extracomment>
            <translation>Zeichne drei Bögen dazwischen, jeder nach hinten kleiner. Auch die Abstände zwischen ihnen werden kleiner.</translation>
        </message>
        <message>
            <source>Draw the railway: two rails made of double lines that run to the dot. Cross them with sleepers that get closer together far away.</source>
            <extracomment>Page 150: step 5 of 7</extracomment>
            <translation>Zeichne die Gleise: zwei Schienen aus Doppellinien, die zum Punkt laufen. Kreuze sie mit Schwellen, die weiter hinten enger liegen.</translation>
        </message>
        <message>
            <source>Draw a bigger arch around the mouth, down to the ground on both sides, and divide it into stones. Then add the hill and the ground.</source>
            <extracomment>Page 151: step 6 of 7</extracomment>
            <translation>Zeichne einen größeren Bogen um die Öffnung, auf beiden Seiten bis zum Boden, und teile ihn in Steine. Dann kommen Hügel und Boden dazu.</translation>
        </message>
        <message>
            <source>Add a few lines on the inside walls that point to the dot. Then rub out the guides with the Eraser. Last, pick the green for some grass. Your tunnel is done!</source>
            <extracomment>Page 152: step 7 of 7</extracomment>
            <translation>Zeichne ein paar Linien an die Innenwände, die zum Punkt zeigen. Radiere dann die Hilfslinien mit dem Radierer weg. Zum Schluss nimm Grün für etwas Gras. Dein Tunnel ist fertig!</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die flache Linie</translation>
        </message>
        <message>
            <source>the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Punkt</translation>
        </message>
        <message>
            <source>the big box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der große Kasten</translation>
        </message>
        <message>
            <source>the lines to the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien zum Punkt</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Öffnung</translation>
        </message>
        <message>
            <source>the smaller arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der kleinere Bogen</translation>
        </message>
        <message>
            <source>the lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien</translation>
        </message>
        <message>
            <source>the three arches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die drei Bögen</translation>
        </message>
        <message>
            <source>the rails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schienen</translation>
        </message>
        <message>
            <source>the sleepers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schwellen</translation>
        </message>
        <message>
            <source>the bigger arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der größere Bogen</translation>
        </message>
        <message>
            <source>the stones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Steine</translation>
        </message>
        <message>
            <source>the hill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Hügel</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Boden</translation>
        </message>
        <message>
            <source>the lines on the walls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien an den Wänden</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gras</translation>
        </message>
    </context>
    <context>
        <name>lesson-28</name>
        <message>
            <source>Today: a street of buildings. With a thin pen and the Line tool, draw light guides: a flat line with a dot, and lines from the dot out to both sides for the foot and the top.</source>
            <extracomment>Page 153: step 1 of 5</extracomment>
            <translation>Heute: eine Straße mit Häusern. Zeichne mit dünnem Stift und der Linie leichte Hilfslinien: eine flache Linie mit einem Punkt und vom Punkt aus Linien nach beiden Seiten, für unten und oben.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the foot of the buildings and their straight up-and-down sides. Each top is a line to the dot; each building is a little lower than the one in front.</source>
            <extracomment>Page 154: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne die Häuser unten entlang und ihre senkrechten Seiten. Jedes Dach ist eine Linie zum Punkt; jedes Haus ist etwas niedriger als das davor.</translation>
        </message>
        <message>
            <source>Add rows of windows and a door in each building. Keep their sides upright and let their tops and bottoms point to the dot, so they get narrower far away.</source>
            <extracomment>Page 155: step 3 of 5</extracomment>
            <translation>Gib jedem Haus Reihen von Fenstern und eine Tür. Ihre Seiten bleiben senkrecht, oben und unten zeigen sie zum Punkt. So werden sie hinten schmaler.</translation>
        </message>
        <message>
            <source>Draw the edges of the road towards the dot, and dashes down the middle. Add two street lamps between the windows, the far one smaller.</source>
            <extracomment>Page 156: step 4 of 5</extracomment>
            <translation>Zeichne die Ränder der Straße zum Punkt hin und Striche in der Mitte. Dazu zwei Laternen zwischen den Fenstern, die hintere kleiner.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw a few birds in the sky. Last, pick the light blue for some clouds. Your street is done!</source>
            <extracomment>Page 157: step 5 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne ein paar Vögel in den Himmel. Zum Schluss nimm Hellblau für ein paar Wolken. Deine Straße ist fertig!</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die flache Linie</translation>
        </message>
        <message>
            <source>the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Punkt</translation>
        </message>
        <message>
            <source>the lines from the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien vom Punkt</translation>
        </message>
        <message>
            <source>the foot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die untere Kante</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Seiten</translation>
        </message>
        <message>
            <source>the tops</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Dächer</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fenster</translation>
        </message>
        <message>
            <source>the doors</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Türen</translation>
        </message>
        <message>
            <source>the edges of the road</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Straßenränder</translation>
        </message>
        <message>
            <source>the dashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Striche</translation>
        </message>
        <message>
            <source>the street lamps</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Laternen</translation>
        </message>
        <message>
            <source>the birds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Vögel</translation>
        </message>
        <message>
            <source>the clouds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wolken</translation>
        </message>
    </context>
    <context>
        <name>lesson-29</name>
        <message>
            <source>Today: a sailing boat. With a thin pen and the Line tool, draw light guides: the water line, a long box for the boat, a tall mast line and a triangle on each side for the sails.</source>
            <extracomment>Page 158: step 1 of 5</extracomment>
            <translation>Heute: ein Segelboot. Zeichne mit dünnem Stift und der Linie leichte Hilfslinien: die Wasserlinie, ein langes Kästchen für das Boot, eine hohe Linie für den Mast und auf jeder Seite ein Dreieck für die Segel.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the hull in the box: a round bottom and a pointed front that curves up. Add a line along its side.</source>
            <extracomment>Page 159: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne den Rumpf in das Kästchen: unten rund und vorne spitz und nach oben gebogen. Dazu eine Linie an seiner Seite entlang.</translation>
        </message>
        <message>
            <source>Go over the mast with the Line tool. Draw the big sail and the small sail with gently curved edges, and a little flag on top.</source>
            <extracomment>Page 160: step 3 of 5</extracomment>
            <translation>Fahr den Mast mit der Linie nach. Zeichne das große und das kleine Segel mit leicht gebogenen Rändern und oben eine kleine Fahne.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Use the Oval tool for three round windows. Pick the light blue for wavy water, and rub out the bottom of the boat under it.</source>
            <extracomment>Page 161: step 4 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne mit dem Oval drei runde Fenster. Nimm Hellblau für welliges Wasser und radiere den Boden des Boots darunter weg.</translation>
        </message>
        <message>
            <source>Pick the black for lines across the sails and two seagulls. Last, pick the orange: a sun with the Oval tool, and rays round it. Your boat is out at sea!</source>
            <extracomment>Page 162: step 5 of 5</extracomment>
            <translation>Nimm Schwarz für Linien quer über die Segel und zwei Möwen. Zum Schluss nimm Orange: mit dem Oval eine Sonne und Strahlen drumherum. Dein Boot ist auf dem Meer!</translation>
        </message>
        <message>
            <source>the water line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wasserlinie</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das lange Kästchen</translation>
        </message>
        <message>
            <source>the mast line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie für den Mast</translation>
        </message>
        <message>
            <source>the triangles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Dreiecke</translation>
        </message>
        <message>
            <source>the hull</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rumpf</translation>
        </message>
        <message>
            <source>the line along its side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie an der Seite</translation>
        </message>
        <message>
            <source>the mast</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Mast</translation>
        </message>
        <message>
            <source>the big sail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das große Segel</translation>
        </message>
        <message>
            <source>the small sail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das kleine Segel</translation>
        </message>
        <message>
            <source>the flag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fahne</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fenster</translation>
        </message>
        <message>
            <source>the water</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Wasser</translation>
        </message>
        <message>
            <source>the lines across the sails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien auf den Segeln</translation>
        </message>
        <message>
            <source>the seagulls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Möwen</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Sonne</translation>
        </message>
        <message>
            <source>the rays</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Strahlen</translation>
        </message>
    </context>
    <context>
        <name>lesson-30</name>
        <message>
            <source>Today: a mailbox. With a thin pen, draw light guides: a circle, a box on its lower half, two slanting lines going back and a tall post box.</source>
            <extracomment>Page 163: step 1 of 7</extracomment>
            <translation>Heute: ein Briefkasten. Zeichne mit dünnem Stift Hilfslinien: einen Kreis, unten daran ein Kästchen, zwei schräge Linien nach hinten und ein hohes Kästchen als Pfosten.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the front door: two straight sides and a round top, like an arch.</source>
            <extracomment>Page 164: step 2 of 7</extracomment>
            <translation>Drück auf +. Zeichne die Klappe vorne: zwei gerade Seiten und oben rund, wie ein Bogen.</translation>
        </message>
        <message>
            <source>Draw the top and bottom lines going back. Close the back with a curve. Add a line where the side meets the top.</source>
            <extracomment>Page 165: step 3 of 7</extracomment>
            <translation>Zeichne die Linien oben und unten nach hinten. Schließ hinten mit einem Bogen ab. Dazu eine Linie, wo die Seite auf das Dach trifft.</translation>
        </message>
        <message>
            <source>Draw the post under the mailbox down to the ground, with a narrow side showing on the right. Draw the ground with the Line tool.</source>
            <extracomment>Page 166: step 4 of 7</extracomment>
            <translation>Zeichne den Pfosten unter dem Briefkasten bis zum Boden, rechts sieht man eine schmale Seite. Zeichne den Boden mit der Linie.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw a line just inside the door, a small handle on top and two ridges over the round top.</source>
            <extracomment>Page 167: step 5 of 7</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne eine Linie innen an der Klappe, einen kleinen Griff oben und zwei Rillen über dem runden Dach.</translation>
        </message>
        <message>
            <source>Pick the red for a flag on the side, and rub out the lines behind it with the Eraser. Pick the orange for two flowers with the Pen.</source>
            <extracomment>Page 168: step 6 of 7</extracomment>
            <translation>Nimm Rot für eine Fahne an der Seite und radiere die Linien dahinter mit dem Radierer weg. Nimm Orange für zwei Blumen mit dem Stift.</translation>
        </message>
        <message>
            <source>Pick the brown for wood grain on the post. Last, pick the green for grass, and stems and leaves for the flowers. Your mailbox is done!</source>
            <extracomment>Page 169: step 7 of 7</extracomment>
            <translation>Nimm Braun für die Holzmaserung am Pfosten. Zum Schluss nimm Grün für Gras und für Stiele und Blätter der Blumen. Dein Briefkasten ist fertig!</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kreis</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Kästchen</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die schrägen Linien</translation>
        </message>
        <message>
            <source>the post box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Kästchen für den Pfosten</translation>
        </message>
        <message>
            <source>the front door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Klappe</translation>
        </message>
        <message>
            <source>the top and bottom lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien oben und unten</translation>
        </message>
        <message>
            <source>the line where the side meets the top</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie zwischen Seite und Dach</translation>
        </message>
        <message>
            <source>the post</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Pfosten</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Boden</translation>
        </message>
        <message>
            <source>the line inside the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie innen an der Klappe</translation>
        </message>
        <message>
            <source>the handle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Griff</translation>
        </message>
        <message>
            <source>the ridges</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Rillen</translation>
        </message>
        <message>
            <source>the flag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fahne</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blumen</translation>
        </message>
        <message>
            <source>the wood grain</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Holzmaserung</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gras</translation>
        </message>
        <message>
            <source>the stems and leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stiele und Blätter</translation>
        </message>
    </context>
    <context>
        <name>lesson-31</name>
        <message>
            <source>Today: a monster. With a thin pen, draw light guides: a big oval for the body with the Oval tool, then with the Line tool a line down the middle, the arms and the ground.</source>
            <extracomment>Page 170: step 1 of 7</extracomment>
            <translation>Heute: ein Monster. Zeichne mit dünnem Stift leichte Hilfslinien: mit dem Oval ein großes Oval für den Körper, dann mit der Linie eine Linie durch die Mitte, die Arme und den Boden.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw the body round the big oval. Add two curved horns on top.</source>
            <extracomment>Page 171: step 2 of 7</extracomment>
            <translation>Drück auf +. Zeichne mit dem Stift den Körper um das große Oval herum. Oben kommen zwei gebogene Hörner dazu.</translation>
        </message>
        <message>
            <source>Use the Oval tool for one big eye: a circle, a smaller circle inside and a dark pupil. Press the + button twice for a thick, bushy brow.</source>
            <extracomment>Page 172: step 3 of 7</extracomment>
            <translation>Zeichne mit dem Oval ein großes Auge: einen Kreis, einen kleineren Kreis darin und eine dunkle Pupille. Drück zweimal auf + für eine dicke, buschige Augenbraue.</translation>
        </message>
        <message>
            <source>Press the - button twice. Draw a wide grin under the eye. Add two sharp fangs and a tongue.</source>
            <extracomment>Page 173: step 4 of 7</extracomment>
            <translation>Drück zweimal auf -. Zeichne unter das Auge ein breites Grinsen. Dazu zwei spitze Zähne und eine Zunge.</translation>
        </message>
        <message>
            <source>Draw the arms along the guide lines. Give each hand three pointy claws.</source>
            <extracomment>Page 174: step 5 of 7</extracomment>
            <translation>Zeichne die Arme entlang der Hilfslinien. Gib jeder Hand drei spitze Krallen.</translation>
        </message>
        <message>
            <source>Add short legs and big flat feet. Mark the toes with little claws.</source>
            <extracomment>Page 175: step 6 of 7</extracomment>
            <translation>Zeichne kurze Beine und große flache Füße. Zeig die Zehen mit kleinen Krallen.</translation>
        </message>
        <message>
            <source>Rub out the guide lines with the Eraser. Draw a tuft of hair on top. Last, pick the purple for spots and for stripes on the horns.</source>
            <extracomment>Page 176: step 7 of 7</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne oben ein Haarbüschel. Zum Schluss nimm Lila für Flecken und für Streifen auf den Hörnern.</translation>
        </message>
        <message>
            <source>the big oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das große Oval</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie durch die Mitte</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Arme</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Boden</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Körper</translation>
        </message>
        <message>
            <source>the horns</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Hörner</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Auge</translation>
        </message>
        <message>
            <source>the brow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augenbraue</translation>
        </message>
        <message>
            <source>the grin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Grinsen</translation>
        </message>
        <message>
            <source>the fangs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die spitzen Zähne</translation>
        </message>
        <message>
            <source>the tongue</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zunge</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Beine</translation>
        </message>
        <message>
            <source>the claws</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Krallen</translation>
        </message>
        <message>
            <source>the tuft of hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Haarbüschel</translation>
        </message>
        <message>
            <source>the spots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Flecken</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Streifen</translation>
        </message>
    </context>
    <context>
        <name>lesson-32</name>
        <message>
            <source>Today: a baseball and a bat. With a thin pen, draw light guides: a long slanting line for the bat, then an Oval tool circle on it.</source>
            <extracomment>Page 177: step 1 of 6</extracomment>
            <translation>Heute: ein Baseball und ein Schläger. Zeichne mit dünnem Stift leichte Hilfslinien: eine lange schräge Linie für den Schläger, dann mit dem Oval einen Kreis darauf.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the circle with the Pen: the ball. Inside it, draw two curved seams, back to back like the brackets ) (.</source>
            <extracomment>Page 178: step 2 of 6</extracomment>
            <translation>Drück auf +. Fahr den Kreis mit dem Stift nach: der Ball. Zeichne darin zwei gebogene Nähte, Rücken an Rücken wie die Klammern ) (.</translation>
        </message>
        <message>
            <source>Draw the bat behind the ball, along the line: a thin handle that grows into a fat, round end. Stop at the ball. Add the knob.</source>
            <extracomment>Page 179: step 3 of 6</extracomment>
            <translation>Zeichne den Schläger hinter dem Ball entlang der Linie: ein dünner Griff, der zu einem dicken, runden Ende wird. Hör am Ball auf. Dazu der Knauf.</translation>
        </message>
        <message>
            <source>Rub out the guide line with the Eraser. Press the - button for tape lines on the handle and long wood lines on the bat.</source>
            <extracomment>Page 180: step 4 of 6</extracomment>
            <translation>Radiere die Hilfslinie mit dem Radierer weg. Drück auf - für Klebeband-Linien am Griff und lange Holzlinien auf dem Schläger.</translation>
        </message>
        <message>
            <source>The ball sits on the ground. Draw a flat shadow right under it, touching it, and fill the shadow with short upright lines.</source>
            <extracomment>Page 181: step 5 of 6</extracomment>
            <translation>Der Ball liegt auf dem Boden. Zeichne direkt darunter einen flachen Schatten, der ihn berührt, und füll ihn mit kurzen senkrechten Strichen.</translation>
        </message>
        <message>
            <source>Pick the red from the colour strip. Add stitches all along both seams: short slashes straight across them. Play ball!</source>
            <extracomment>Page 182: step 6 of 6</extracomment>
            <translation>Nimm Rot aus der Farbleiste. Zeichne Stiche entlang beider Nähte: kurze Striche quer darüber. Viel Spaß beim Spielen!</translation>
        </message>
        <message>
            <source>the slanting line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die schräge Linie</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kreis</translation>
        </message>
        <message>
            <source>the ball</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Ball</translation>
        </message>
        <message>
            <source>the seams</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nähte</translation>
        </message>
        <message>
            <source>the bat</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schläger</translation>
        </message>
        <message>
            <source>the knob</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Knauf</translation>
        </message>
        <message>
            <source>the tape lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Klebeband-Linien</translation>
        </message>
        <message>
            <source>the wood lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Holzlinien</translation>
        </message>
        <message>
            <source>the flat shadow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der flache Schatten</translation>
        </message>
        <message>
            <source>the short lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kurzen Striche</translation>
        </message>
        <message>
            <source>the stitches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stiche</translation>
        </message>
    </context>
    <context>
        <name>lesson-33</name>
        <message>
            <source>Today: a mouse. With a thin pen, draw light guides: a big oval for the body, a circle for the head, one on top for the ear and a line for the snout.</source>
            <extracomment>Page 183: step 1 of 6</extracomment>
            <translation>Heute: eine Maus. Zeichne mit dünnem Stift leichte Hilfslinien: ein großes Oval für den Körper, einen Kreis für den Kopf, oben einen für das Ohr und eine Linie für die Schnauze.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the floor with the Line tool. Then draw the outline with the Pen: a pointed snout, a round head and a plump body that sits on the floor.</source>
            <extracomment>Page 184: step 2 of 6</extracomment>
            <translation>Drück auf +. Zeichne mit der Linie den Boden. Dann mit dem Stift den Umriss: eine spitze Schnauze, einen runden Kopf und einen dicken Körper, der auf dem Boden sitzt.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the big round ear with a second curve inside. Draw the eye and colour it in, but leave a small white dot.</source>
            <extracomment>Page 185: step 3 of 6</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne das große runde Ohr mit einem zweiten Bogen darin. Mal das Auge aus, lass aber einen kleinen weißen Punkt frei.</translation>
        </message>
        <message>
            <source>Add a dark nose at the tip of the snout and a small mouth. Press the - button and use the Line tool for the long whiskers.</source>
            <extracomment>Page 186: step 4 of 6</extracomment>
            <translation>Zeichne vorne an die Schnauze eine dunkle Nase und einen kleinen Mund. Drück auf - und zeichne mit der Linie die langen Schnurrhaare.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the back leg with a long foot on the floor; rub out the body line under it with the Eraser. Add the front leg and a long, curly tail.</source>
            <extracomment>Page 187: step 5 of 6</extracomment>
            <translation>Drück auf +. Zeichne das Hinterbein mit einem langen Fuß auf dem Boden; radiere die Körperlinie darunter mit dem Radierer weg. Dazu das Vorderbein und einen langen Ringelschwanz.</translation>
        </message>
        <message>
            <source>Draw toes on the foot. Last, pick the orange: a wedge of cheese with the Line tool, and round holes in it.</source>
            <extracomment>Page 188: step 6 of 6</extracomment>
            <translation>Zeichne Zehen an den Fuß. Zum Schluss nimm Orange: mit der Linie ein Stück Käse, und runde Löcher darin.</translation>
        </message>
        <message>
            <source>the big oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das große Oval</translation>
        </message>
        <message>
            <source>the circle for the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kreis für den Kopf</translation>
        </message>
        <message>
            <source>the ear circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kreis für das Ohr</translation>
        </message>
        <message>
            <source>the line for the snout</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie für die Schnauze</translation>
        </message>
        <message>
            <source>the floor</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Boden</translation>
        </message>
        <message>
            <source>the outline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Umriss</translation>
        </message>
        <message>
            <source>the ear</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Ohr</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Auge</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nase</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Mund</translation>
        </message>
        <message>
            <source>the whiskers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schnurrhaare</translation>
        </message>
        <message>
            <source>the back leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Hinterbein</translation>
        </message>
        <message>
            <source>the front leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Vorderbein</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schwanz</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zehen</translation>
        </message>
        <message>
            <source>the cheese</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Käse</translation>
        </message>
        <message>
            <source>the holes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Löcher</translation>
        </message>
    </context>
    <context>
        <name>lesson-34</name>
        <message>
            <source>Today: a bear. With a thin pen and the Oval tool, draw light guides in this order: two ears, a big body, the head over them, two feet.</source>
            <extracomment>Page 189: step 1 of 7</extracomment>
            <translation>Heute: ein Bär. Zeichne mit dünnem Stift und dem Oval leichte Hilfslinien in dieser Reihenfolge: zwei Ohren, ein großer Körper, der Kopf darüber, zwei Füße.</translation>
        </message>
        <message>
            <source>Press the + button. Draw round the head circle with the Pen, then the round ears behind it, each with a curve inside.</source>
            <extracomment>Page 190: step 2 of 7</extracomment>
            <translation>Drück auf +. Fahr mit dem Stift um den Kreis des Kopfes, dann um die runden Ohren dahinter, jedes mit einem Bogen darin.</translation>
        </message>
        <message>
            <source>Use the Oval tool for the snout, then a dark nose and a smiling mouth. Add the eyes, each with a white dot.</source>
            <extracomment>Page 191: step 3 of 7</extracomment>
            <translation>Zeichne mit dem Oval die Schnauze, dann eine dunkle Nase und einen lächelnden Mund. Dazu die Augen, jedes mit einem weißen Punkt.</translation>
        </message>
        <message>
            <source>Draw the two arms hanging down at the sides. Go over the big round feet with the Oval tool.</source>
            <extracomment>Page 192: step 4 of 7</extracomment>
            <translation>Zeichne die zwei Arme, die an den Seiten herunterhängen. Fahr die großen runden Füße mit dem Oval nach.</translation>
        </message>
        <message>
            <source>Join everything with the body. Stop the line wherever it meets the head, an arm or a foot.</source>
            <extracomment>Page 193: step 5 of 7</extracomment>
            <translation>Verbinde alles mit dem Körper. Hör mit dem Strich überall auf, wo er an den Kopf, einen Arm oder einen Fuß stößt.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a big pad and three little toe pads on each foot. Last, pick the brown for a round patch on the tummy.</source>
            <extracomment>Page 194: step 6 of 7</extracomment>
            <translation>Zeichne mit dem Oval auf jeden Fuß einen großen Ballen und drei kleine Zehenballen. Zum Schluss nimm Braun für einen runden Fleck auf dem Bauch.</translation>
        </message>
        <message>
            <source>Pick the black again for eyebrows, a tuft of fur on the head and little claws on the paws. Rub out the guides with the Eraser.</source>
            <extracomment>Page 195: step 7 of 7</extracomment>
            <translation>Nimm wieder Schwarz für Augenbrauen, ein Fellbüschel auf dem Kopf und kleine Krallen an den Tatzen. Radiere die Hilfslinien mit dem Radierer weg.</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Ohren</translation>
        </message>
        <message>
            <source>the big body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der große Körper</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kopf</translation>
        </message>
        <message>
            <source>the feet</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Füße</translation>
        </message>
        <message>
            <source>the curves inside the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bögen in den Ohren</translation>
        </message>
        <message>
            <source>the snout</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schnauze</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nase</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Mund</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augen</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Arme</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Körper</translation>
        </message>
        <message>
            <source>the big pads</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die großen Ballen</translation>
        </message>
        <message>
            <source>the toe pads</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zehenballen</translation>
        </message>
        <message>
            <source>the patch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Fleck</translation>
        </message>
        <message>
            <source>the eyebrows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augenbrauen</translation>
        </message>
        <message>
            <source>the tuft of fur</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Fellbüschel</translation>
        </message>
        <message>
            <source>the claws</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Krallen</translation>
        </message>
    </context>
    <context>
        <name>lesson-35</name>
        <message>
            <source>Today: a rose. With a thin pen, draw light guides: a tall oval for the flower, a small one for the bud, a curved stem and a side stem up to the bud.</source>
            <extracomment>Page 196: step 1 of 5</extracomment>
            <translation>Heute: eine Rose. Zeichne mit dünnem Stift leichte Hilfslinien: ein hohes Oval für die Blüte, ein kleines für die Knospe, einen gebogenen Stiel und einen Seitenstiel hoch zur Knospe.</translation>
        </message>
        <message>
            <source>Press the + button. At the top of the flower, draw a pointed bud with one fold line. Wrap a petal round it on each side, its tip curling out.</source>
            <extracomment>Page 197: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne oben in die Blüte eine spitze Knospe mit einer Faltlinie. Leg auf jeder Seite ein Blütenblatt um sie, die Spitze rollt sich nach außen.</translation>
        </message>
        <message>
            <source>Draw two big outer petals, their tips curling out too, and a curve across the front. Add the little pointed leaves under the flower.</source>
            <extracomment>Page 198: step 3 of 5</extracomment>
            <translation>Zeichne zwei große äußere Blütenblätter, auch mit nach außen gerollten Spitzen, und vorne einen Bogen quer. Unter die Blüte kommen die kleinen spitzen Blätter.</translation>
        </message>
        <message>
            <source>Rub out the flower's oval with the Eraser. Pick the green: a stem with two lines, a side stem with the bud on top, and two long leaves from the stem's outside.</source>
            <extracomment>Page 199: step 4 of 5</extracomment>
            <translation>Radiere das Oval der Blüte mit dem Radierer weg. Nimm Grün: einen Stiel mit zwei Linien, einen Seitenstiel mit der Knospe oben und zwei lange Blätter außen am Stiel.</translation>
        </message>
        <message>
            <source>Rub out the last guides with the Eraser. In green, add a vein down each leaf and thorns pointing out. Last, pick the red for curved lines on the petals.</source>
            <extracomment>Page 200: step 5 of 5</extracomment>
            <translation>Radiere die letzten Hilfslinien mit dem Radierer weg. Zeichne in Grün eine Ader in jedes Blatt und Dornen, die nach außen zeigen. Zum Schluss nimm Rot für Bögen auf den Blütenblättern.</translation>
        </message>
        <message>
            <source>the tall oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das hohe Oval</translation>
        </message>
        <message>
            <source>the small oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das kleine Oval</translation>
        </message>
        <message>
            <source>the curved stem</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der gebogene Stiel</translation>
        </message>
        <message>
            <source>the side stem</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Seitenstiel</translation>
        </message>
        <message>
            <source>the pointed bud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die spitze Knospe</translation>
        </message>
        <message>
            <source>the fold line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Faltlinie</translation>
        </message>
        <message>
            <source>the left petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das linke Blütenblatt</translation>
        </message>
        <message>
            <source>the right petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das rechte Blütenblatt</translation>
        </message>
        <message>
            <source>the left outer petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das linke äußere Blütenblatt</translation>
        </message>
        <message>
            <source>the right outer petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das rechte äußere Blütenblatt</translation>
        </message>
        <message>
            <source>the curve across the front</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Bogen vorne</translation>
        </message>
        <message>
            <source>the little pointed leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleinen spitzen Blätter</translation>
        </message>
        <message>
            <source>the stem</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Stiel</translation>
        </message>
        <message>
            <source>the bud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Knospe</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blätter</translation>
        </message>
        <message>
            <source>the veins</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Adern</translation>
        </message>
        <message>
            <source>the thorns</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Dornen</translation>
        </message>
        <message>
            <source>the curved lines on the petals</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bögen auf den Blütenblättern</translation>
        </message>
    </context>
    <context>
        <name>lesson-36</name>
        <message>
            <source>Today: a wishing well. With a thin pen, draw light guides: a tall triangle for the roof, a wide oval below it, lines for the sides and the posts.</source>
            <extracomment>Page 201: step 1 of 5</extracomment>
            <translation>Heute: ein Wunschbrunnen. Zeichne mit dünnem Stift leichte Hilfslinien: ein hohes Dreieck für das Dach, darunter ein breites Oval, Linien für die Seiten und die Pfosten.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the roof with a double line and a beam under it. Add two posts that reach down to the oval.</source>
            <extracomment>Page 202: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne das Dach mit einer doppelten Linie und einen Balken darunter. Dazu zwei Pfosten, die bis zum Oval hinunterreichen.</translation>
        </message>
        <message>
            <source>Go over the oval with the Pen and add a smaller one inside, stopping at the posts. Add straight sides and a curved bottom.</source>
            <extracomment>Page 203: step 3 of 5</extracomment>
            <translation>Fahr das Oval mit dem Stift nach und zeichne ein kleineres hinein, das an den Pfosten aufhört. Dazu gerade Seiten und einen runden Boden.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Oval tool: the end of a log, past the right post. Draw the log with rope round it, a crank and a bucket.</source>
            <extracomment>Page 204: step 4 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Mit dem Oval: das Ende einer Walze, rechts neben dem Pfosten. Zeichne die Walze mit Seil, eine Kurbel und einen Eimer.</translation>
        </message>
        <message>
            <source>Draw stones on the wall. Pick the brown for planks under the roof and lines on the roof and log. Last, pick the green for grass.</source>
            <extracomment>Page 205: step 5 of 5</extracomment>
            <translation>Zeichne Steine auf die Mauer. Nimm Braun für Bretter unter dem Dach und Linien auf Dach und Walze. Zum Schluss nimm Grün für Gras.</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Dreieck</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Oval</translation>
        </message>
        <message>
            <source>the lines for the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien für die Seiten</translation>
        </message>
        <message>
            <source>the lines for the posts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien für die Pfosten</translation>
        </message>
        <message>
            <source>the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Dach</translation>
        </message>
        <message>
            <source>the beam</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Balken</translation>
        </message>
        <message>
            <source>the posts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Pfosten</translation>
        </message>
        <message>
            <source>the ovals</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Ovale</translation>
        </message>
        <message>
            <source>the straight sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die geraden Seiten</translation>
        </message>
        <message>
            <source>the curved bottom</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der runde Boden</translation>
        </message>
        <message>
            <source>the log</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Walze</translation>
        </message>
        <message>
            <source>the crank</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kurbel</translation>
        </message>
        <message>
            <source>the rope</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Seil</translation>
        </message>
        <message>
            <source>the bucket</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Eimer</translation>
        </message>
        <message>
            <source>the stones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Steine</translation>
        </message>
        <message>
            <source>the planks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bretter</translation>
        </message>
        <message>
            <source>the lines on the roof and log</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien auf Dach und Walze</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gras</translation>
        </message>
    </context>
    <context>
        <name>lesson-37</name>
        <message>
            <source>Today: a brick wall. With a thin pen, draw light guides: a flat line at eye level with a dot far right, a tall line for the near corner, and lines from its ends aimed at the dot.</source>
            <extracomment>Page 206: step 1 of 7</extracomment>
            <translation>Heute: eine Mauer aus Ziegeln. Zeichne mit dünnem Stift leichte Hilfslinien: eine flache Linie auf Augenhöhe mit einem Punkt ganz rechts, eine hohe Linie für die vordere Ecke und von ihren Enden Linien zum Punkt.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the long side of the wall between the guide lines, and a line for its far end. Add the narrow end of the wall on the left.</source>
            <extracomment>Page 207: step 2 of 7</extracomment>
            <translation>Drück auf +. Zeichne die lange Seite der Mauer zwischen den Hilfslinien und eine Linie für ihr hinteres Ende. Links kommt das schmale Ende der Mauer dazu.</translation>
        </message>
        <message>
            <source>Add a row of flat stones along the top. Let them stick out a little over the end.</source>
            <extracomment>Page 208: step 3 of 7</extracomment>
            <translation>Setz oben eine Reihe flacher Steine auf die Mauer. Sie stehen am Ende ein bisschen über.</translation>
        </message>
        <message>
            <source>Press the - button. Draw the rows of bricks. Aim every line at the dot, so the rows get closer together far away.</source>
            <extracomment>Page 209: step 4 of 7</extracomment>
            <translation>Drück auf -. Zeichne die Reihen der Ziegel. Jede Linie zeigt zum Punkt, so rücken die Reihen hinten enger zusammen.</translation>
        </message>
        <message>
            <source>Split each row into bricks with short up-and-down lines. Start every other row with half a brick.</source>
            <extracomment>Page 210: step 5 of 7</extracomment>
            <translation>Teil jede Reihe mit kurzen senkrechten Strichen in Ziegel. Jede zweite Reihe fängt mit einem halben Ziegel an.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the rows on the end of the wall too. Every other row has two bricks side by side.</source>
            <extracomment>Page 211: step 6 of 7</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne die Reihen auch auf das schmale Ende. Jede zweite Reihe hat zwei Ziegel nebeneinander.</translation>
        </message>
        <message>
            <source>Draw a crack in the bricks. Pick the green for grass along the bottom and ivy climbing up the wall, and rub out the brick lines inside its leaves with the Eraser.</source>
            <extracomment>Page 212: step 7 of 7</extracomment>
            <translation>Zeichne einen Riss in die Ziegel. Nimm Grün für Gras unten und Efeu, der die Mauer hochklettert. Radiere die Ziegellinien in seinen Blättern mit dem Radierer weg.</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die flache Linie</translation>
        </message>
        <message>
            <source>the tall line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die hohe Linie</translation>
        </message>
        <message>
            <source>the lines aimed at the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien zum Punkt</translation>
        </message>
        <message>
            <source>the long side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die lange Seite</translation>
        </message>
        <message>
            <source>the line for its far end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie für das hintere Ende</translation>
        </message>
        <message>
            <source>the narrow end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das schmale Ende</translation>
        </message>
        <message>
            <source>the flat stones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die flachen Steine</translation>
        </message>
        <message>
            <source>the rows of bricks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Ziegelreihen</translation>
        </message>
        <message>
            <source>the short up-and-down lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kurzen senkrechten Striche</translation>
        </message>
        <message>
            <source>the rows on the end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Reihen am schmalen Ende</translation>
        </message>
        <message>
            <source>the crack</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Riss</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gras</translation>
        </message>
        <message>
            <source>the ivy</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Efeu</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blätter</translation>
        </message>
    </context>
    <context>
        <name>lesson-38</name>
        <message>
            <source>Today: a rug. With a thin pen and the Line tool, draw light guides: a tall box, a line down the middle and one across the middle.</source>
            <extracomment>Page 213: step 1 of 6</extracomment>
            <translation>Heute: ein Teppich. Zeichne mit dünnem Stift und der Linie leichte Hilfslinien: ein hohes Kästchen, eine Linie senkrecht durch die Mitte und eine quer durch die Mitte.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the edge of the rug and two smaller boxes inside it for the border. Add a big diamond in the middle.</source>
            <extracomment>Page 214: step 2 of 6</extracomment>
            <translation>Drück auf +. Zeichne den Rand des Teppichs und zwei kleinere Kästchen darin für die Borte. In die Mitte kommt eine große Raute.</translation>
        </message>
        <message>
            <source>Draw a smaller diamond inside and an Oval tool oval in the centre. Put a little diamond on a short line above and below.</source>
            <extracomment>Page 215: step 3 of 6</extracomment>
            <translation>Zeichne eine kleinere Raute hinein und mit dem Oval ein Oval in die Mitte. Oben und unten kommt eine kleine Raute auf einen kurzen Strich.</translation>
        </message>
        <message>
            <source>Draw two curves with a dot in each corner of the middle. Fill the border with zigzags, and put a square with a dot in each corner.</source>
            <extracomment>Page 216: step 4 of 6</extracomment>
            <translation>Zeichne in jede Ecke der Mitte zwei Bögen mit einem Punkt. Füll die Borte mit Zickzacks und setz in jede Ecke ein Quadrat mit Punkt.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the fringe: short lines close together along the top and the bottom.</source>
            <extracomment>Page 217: step 5 of 6</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne die Fransen: kurze Striche dicht nebeneinander, oben und unten.</translation>
        </message>
        <message>
            <source>Pick the red: little flowers round the diamond, four dots beside it and a filled diamond in the centre. Your rug is done!</source>
            <extracomment>Page 218: step 6 of 6</extracomment>
            <translation>Nimm Rot: kleine Blumen um die Raute, vier Punkte daneben und eine ausgemalte Raute in der Mitte. Dein Teppich ist fertig!</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das hohe Kästchen</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die senkrechte Linie</translation>
        </message>
        <message>
            <source>the line across</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie quer</translation>
        </message>
        <message>
            <source>the edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rand</translation>
        </message>
        <message>
            <source>the smaller boxes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleineren Kästchen</translation>
        </message>
        <message>
            <source>the big diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die große Raute</translation>
        </message>
        <message>
            <source>the smaller diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleinere Raute</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Oval</translation>
        </message>
        <message>
            <source>the little diamonds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleinen Rauten</translation>
        </message>
        <message>
            <source>the curves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bögen</translation>
        </message>
        <message>
            <source>the zigzags</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Zickzacks</translation>
        </message>
        <message>
            <source>the squares</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Quadrate</translation>
        </message>
        <message>
            <source>the fringe</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fransen</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Blumen</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Punkte</translation>
        </message>
        <message>
            <source>the filled diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die ausgemalte Raute</translation>
        </message>
    </context>
    <context>
        <name>lesson-39</name>
        <message>
            <source>Today: a building. With a thin pen, draw light guides: a tall box for the front, slanting lines from its right corners, and lines for the ground and the ground floor.</source>
            <extracomment>Page 219: step 1 of 7</extracomment>
            <translation>Heute: ein Haus in der Stadt. Zeichne mit dünnem Stift leichte Hilfslinien: ein hohes Kästchen für die Vorderseite, schräge Linien von seinen rechten Ecken, und Linien für den Boden und das Erdgeschoss.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the front and the side of the building. Join the top corners for the flat roof, and go over the ground line.</source>
            <extracomment>Page 220: step 2 of 7</extracomment>
            <translation>Drück auf +. Zeichne die Vorderseite und die Seite des Hauses. Verbinde die oberen Ecken zum flachen Dach und fahre die Bodenlinie nach.</translation>
        </message>
        <message>
            <source>Draw a band along the top and another above the ground floor. Take them round the side too. Add a little room on the roof.</source>
            <extracomment>Page 221: step 3 of 7</extracomment>
            <translation>Zeichne oben ein Band entlang und noch eins über dem Erdgeschoss. Führ sie auch um die Seite herum. Setz ein kleines Zimmer aufs Dach.</translation>
        </message>
        <message>
            <source>Draw four windows on each floor, all the same size and in straight rows. On the side they slant like the roof. Add a tree on the left.</source>
            <extracomment>Page 222: step 4 of 7</extracomment>
            <translation>Zeichne vier Fenster in jedes Stockwerk, alle gleich groß und in geraden Reihen. An der Seite sind sie schräg wie das Dach. Links kommt ein Baum hin.</translation>
        </message>
        <message>
            <source>Draw the door in the middle of the ground floor and a big shop window on each side of it, and one on the side wall. Add a wavy shade above them, like a little roof.</source>
            <extracomment>Page 223: step 5 of 7</extracomment>
            <translation>Zeichne die Tür in die Mitte des Erdgeschosses, an jede Seite ein großes Schaufenster und eins an die Seitenwand. Darüber ein welliges Vordach, wie ein kleines Dach.</translation>
        </message>
        <message>
            <source>Press the - button. Split the windows into panes and give each a sill. Add a knob on the door. Last, pick the red for stripes on the shade.</source>
            <extracomment>Page 224: step 6 of 7</extracomment>
            <translation>Drück auf -. Teil die Fenster in Scheiben und gib jedem ein Fensterbrett. Ein Knauf an die Tür. Zum Schluss nimm Rot für Streifen auf dem Vordach.</translation>
        </message>
        <message>
            <source>Pick the black again: the edge of the pavement along the bottom, a street lamp and a window in the little room. Last, pick the brown for branches in the tree.</source>
            <extracomment>Page 225: step 7 of 7</extracomment>
            <translation>Nimm wieder Schwarz: unten die Kante vom Gehweg, eine Straßenlaterne und ein Fenster im kleinen Zimmer. Zum Schluss nimm Braun für Äste im Baum.</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das hohe Kästchen</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die schrägen Linien</translation>
        </message>
        <message>
            <source>the line for the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie für den Boden</translation>
        </message>
        <message>
            <source>the line for the ground floor</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie fürs Erdgeschoss</translation>
        </message>
        <message>
            <source>the front</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Vorderseite</translation>
        </message>
        <message>
            <source>the side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Seite</translation>
        </message>
        <message>
            <source>the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Dach</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bodenlinie</translation>
        </message>
        <message>
            <source>the bands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Bänder</translation>
        </message>
        <message>
            <source>the little room</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das kleine Zimmer</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fenster</translation>
        </message>
        <message>
            <source>the tree</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Baum</translation>
        </message>
        <message>
            <source>the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Tür</translation>
        </message>
        <message>
            <source>the shop windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schaufenster</translation>
        </message>
        <message>
            <source>the shade</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Vordach</translation>
        </message>
        <message>
            <source>the panes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Scheiben</translation>
        </message>
        <message>
            <source>the sills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Fensterbretter</translation>
        </message>
        <message>
            <source>the knob</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Knauf</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Streifen</translation>
        </message>
        <message>
            <source>the edge of the pavement</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kante vom Gehweg</translation>
        </message>
        <message>
            <source>the street lamp</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Straßenlaterne</translation>
        </message>
        <message>
            <source>the window in the little room</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Fenster im kleinen Zimmer</translation>
        </message>
        <message>
            <source>the branches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Äste</translation>
        </message>
    </context>
    <context>
        <name>lesson-40</name>
        <message>
            <source>Today: mountains. With a thin pen, draw light guides: a tall triangle, a smaller one on each side and a curve for the hills.</source>
            <extracomment>Page 226: step 1 of 5</extracomment>
            <translation>Heute: Berge. Zeichne mit dünnem Stift leichte Hilfslinien: ein hohes Dreieck, an jeder Seite ein kleineres und einen Bogen für die Hügel.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the guides with a jagged line. Stop the side mountains at the big one, and stop everything at the hills.</source>
            <extracomment>Page 227: step 2 of 5</extracomment>
            <translation>Drück auf +. Fahre die Hilfslinien mit einer zackigen Linie nach. Hör mit den Seitenbergen am großen Berg auf und mit allem an den Hügeln.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw snow on the tops with a zigzag edge, lines down the slopes and a cloud.</source>
            <extracomment>Page 228: step 3 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne Schnee auf die Gipfel mit einem Zickzackrand, Linien die Hänge hinunter und eine Wolke.</translation>
        </message>
        <message>
            <source>Draw a second hill in front and a lake at the bottom. Pick the green for pine trees with zigzag sides between the hills.</source>
            <extracomment>Page 229: step 4 of 5</extracomment>
            <translation>Zeichne vorn einen zweiten Hügel und unten einen See. Nimm Grün für Tannen mit Zickzackseiten zwischen den Hügeln.</translation>
        </message>
        <message>
            <source>Pick the orange for a sun with the Oval tool, and its rays. Add a few black birds, then light blue ripples on the lake.</source>
            <extracomment>Page 230: step 5 of 5</extracomment>
            <translation>Nimm Orange für eine Sonne mit dem Oval und ihre Strahlen. Dazu ein paar schwarze Vögel und dann hellblaue Wellen auf dem See.</translation>
        </message>
        <message>
            <source>the tall triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das hohe Dreieck</translation>
        </message>
        <message>
            <source>the smaller ones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleineren Dreiecke</translation>
        </message>
        <message>
            <source>the curve for the hills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Bogen für die Hügel</translation>
        </message>
        <message>
            <source>the big mountain</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der große Berg</translation>
        </message>
        <message>
            <source>the side mountains</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Seitenberge</translation>
        </message>
        <message>
            <source>the hills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Hügel</translation>
        </message>
        <message>
            <source>the snow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schnee</translation>
        </message>
        <message>
            <source>the lines down the slopes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien an den Hängen</translation>
        </message>
        <message>
            <source>the cloud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wolke</translation>
        </message>
        <message>
            <source>the second hill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der zweite Hügel</translation>
        </message>
        <message>
            <source>the lake</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der See</translation>
        </message>
        <message>
            <source>the pine trees</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Tannen</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Sonne</translation>
        </message>
        <message>
            <source>the birds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Vögel</translation>
        </message>
        <message>
            <source>the ripples</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wellen</translation>
        </message>
    </context>
    <context>
        <name>lesson-41</name>
        <message>
            <source>Today: a face. With a thin pen, draw light guides: a big egg shape, wide at the top and narrow at the chin, and a line down the middle.</source>
            <extracomment>Page 231: step 1 of 7</extracomment>
            <translation>Heute: ein Gesicht. Zeichne mit dünnem Stift leichte Hilfslinien: eine große Eiform, oben breit und am Kinn schmal, und eine Linie durch die Mitte hinunter.</translation>
        </message>
        <message>
            <source>Line tool: an eye line halfway down, cut into five equal parts. Below it, a nose line and a mouth line.</source>
            <extracomment>Page 232: step 2 of 7</extracomment>
            <translation>Mit der Linie: eine Augenlinie auf halber Höhe, in fünf gleiche Teile geteilt. Darunter eine Nasenlinie und eine Mundlinie.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the face over the egg: soft cheeks down to a round chin. Add the ears between the eye and nose lines.</source>
            <extracomment>Page 233: step 3 of 7</extracomment>
            <translation>Drück auf +. Zeichne das Gesicht über das Ei: weiche Wangen bis zu einem runden Kinn. Die Ohren kommen zwischen Augen- und Nasenlinie.</translation>
        </message>
        <message>
            <source>Oval tool: a small circle in the second and fourth parts of the eye line. Pen: an almond eye round each, and brows.</source>
            <extracomment>Page 234: step 4 of 7</extracomment>
            <translation>Mit dem Oval: ein kleiner Kreis im zweiten und vierten Teil der Augenlinie. Mit dem Stift: um jeden ein mandelförmiges Auge, und die Brauen.</translation>
        </message>
        <message>
            <source>Draw the side of the nose, its tip and nostrils on the nose line. Draw the lips on the mouth line, as wide as the middle of the eyes.</source>
            <extracomment>Page 235: step 5 of 7</extracomment>
            <translation>Zeichne die Seite der Nase, die Spitze und die Nasenlöcher auf die Nasenlinie. Die Lippen auf die Mundlinie, so breit wie die Mitten der Augen.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the hair a little outside the face, the neck with two lines down from the jaw, and the shoulders.</source>
            <extracomment>Page 236: step 6 of 7</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne die Haare etwas außerhalb des Gesichts, den Hals mit zwei Linien vom Kiefer herab und die Schultern.</translation>
        </message>
        <message>
            <source>Colour in the pupils. Draw a fold above each eye and a shadow under the lip. Last, pick the brown for strands in the hair.</source>
            <extracomment>Page 237: step 7 of 7</extracomment>
            <translation>Mal die Pupillen aus. Zeichne über jedes Auge eine Lidfalte und einen Schatten unter die Lippe. Zum Schluss nimm Braun für Haarsträhnen.</translation>
        </message>
        <message>
            <source>the egg shape</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Eiform</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie in der Mitte</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augenlinie</translation>
        </message>
        <message>
            <source>the nose line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nasenlinie</translation>
        </message>
        <message>
            <source>the mouth line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mundlinie</translation>
        </message>
        <message>
            <source>the face</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gesicht</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Ohren</translation>
        </message>
        <message>
            <source>the small circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleinen Kreise</translation>
        </message>
        <message>
            <source>the almond eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mandelaugen</translation>
        </message>
        <message>
            <source>the brows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Brauen</translation>
        </message>
        <message>
            <source>the side of the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Seite der Nase</translation>
        </message>
        <message>
            <source>the tip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Spitze</translation>
        </message>
        <message>
            <source>the nostrils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nasenlöcher</translation>
        </message>
        <message>
            <source>the lips</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Lippen</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Haare</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Hals</translation>
        </message>
        <message>
            <source>the shoulders</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schultern</translation>
        </message>
        <message>
            <source>the pupils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Pupillen</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Lidfalten</translation>
        </message>
        <message>
            <source>the shadow under the lip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schatten unter der Lippe</translation>
        </message>
        <message>
            <source>the strands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Haarsträhnen</translation>
        </message>
    </context>
    <context>
        <name>lesson-42</name>
        <message>
            <source>Today: a waving hand. With a thin pen, draw light guides: a rounded square for the palm, a gentle curve where the fingers start, and two short lines for the wrist.</source>
            <extracomment>Page 238: step 1 of 5</extracomment>
            <translation>Heute: eine winkende Hand. Zeichne mit dünnem Stift leichte Hilfslinien: ein Quadrat mit runden Ecken für die Handfläche, einen sanften Bogen, wo die Finger anfangen, und zwei kurze Linien fürs Handgelenk.</translation>
        </message>
        <message>
            <source>With the Line tool, draw a stick for each finger, fanning out wide; the middle one is longest. Add a thumb stick far out to the side, and two dots on each stick.</source>
            <extracomment>Page 239: step 2 of 5</extracomment>
            <translation>Zeichne mit der Linie für jeden Finger einen Stock, weit aufgefächert; der mittlere ist am längsten. Einen Daumenstock weit zur Seite, und zwei Punkte auf jeden Stock.</translation>
        </message>
        <message>
            <source>Press the + button. Draw around each stick to give the fingers their shape, with a round tip at the end. Neighbouring fingers meet at the top of the palm.</source>
            <extracomment>Page 240: step 3 of 5</extracomment>
            <translation>Drück auf +. Zeichne um jeden Stock herum, damit die Finger ihre Form bekommen, mit einer runden Spitze am Ende. Nachbarfinger treffen sich oben an der Handfläche.</translation>
        </message>
        <message>
            <source>Draw the thumb around its stick: it grows out of a soft pad at the bottom of the palm. Finish the other side of the palm down to the wrist.</source>
            <extracomment>Page 241: step 4 of 5</extracomment>
            <translation>Zeichne den Daumen um seinen Stock: Er wächst aus einem weichen Polster unten an der Handfläche. Dann die andere Seite der Handfläche bis zum Handgelenk.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Press the - button: short creases at the finger joints, the three big lines of the palm and the fold at the thumb.</source>
            <extracomment>Page 242: step 5 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Drück auf -: kurze Falten an den Fingergelenken, die drei großen Linien der Handfläche und die Falte am Daumen.</translation>
        </message>
        <message>
            <source>the rounded square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Quadrat</translation>
        </message>
        <message>
            <source>the gentle curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der sanfte Bogen</translation>
        </message>
        <message>
            <source>the lines for the wrist</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien fürs Handgelenk</translation>
        </message>
        <message>
            <source>the stick for each finger</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Stöcke für die Finger</translation>
        </message>
        <message>
            <source>the stick for the thumb</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Stock für den Daumen</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Punkte</translation>
        </message>
        <message>
            <source>the fingers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Finger</translation>
        </message>
        <message>
            <source>the thumb</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Daumen</translation>
        </message>
        <message>
            <source>the other side of the palm</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die andere Seite der Handfläche</translation>
        </message>
        <message>
            <source>the creases</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Falten</translation>
        </message>
        <message>
            <source>the big lines of the palm</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die großen Linien der Handfläche</translation>
        </message>
        <message>
            <source>the fold at the thumb</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Falte am Daumen</translation>
        </message>
    </context>
    <context>
        <name>lesson-43</name>
        <message>
            <source>Today: a foot. With a thin pen, draw light guides: three circles for the heel, ball and ankle, then the floor, the leg and a slope.</source>
            <extracomment>Page 243: step 1 of 5</extracomment>
            <translation>Heute: ein Fuß. Zeichne mit dünnem Stift leichte Hilfslinien: drei Kreise für Ferse, Ballen und Knöchel, dann den Boden, das Bein und eine Schräge.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the back of the leg, thin at the ankle and round at the heel. Then the sole, lifted high in the middle for the arch.</source>
            <extracomment>Page 244: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne die Rückseite des Beins, dünn am Knöchel und rund an der Ferse. Dann die Sohle, in der Mitte hoch gewölbt.</translation>
        </message>
        <message>
            <source>Draw the front of the leg down to the ankle. Curve the top of the foot gently down to the big toe, and round the toe off.</source>
            <extracomment>Page 245: step 3 of 5</extracomment>
            <translation>Zeichne die Vorderseite des Beins bis zum Knöchel. Lass den Fußrücken sanft zur großen Zehe abfallen und mach die Zehe vorn rund.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the bump of the ankle bone and a toenail. Draw a little crease where the big toe bends.</source>
            <extracomment>Page 246: step 4 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne den Hubbel vom Knöchel und einen Zehennagel. Eine kleine Falte, wo die große Zehe knickt.</translation>
        </message>
        <message>
            <source>Press the - button. Finish with a line above the heel for its strong cord, a line along the top of the foot and short strokes above the arch.</source>
            <extracomment>Page 247: step 5 of 5</extracomment>
            <translation>Drück auf -. Zum Schluss eine Linie über der Ferse für die starke Sehne, eine Linie über den Fußrücken und kurze Striche über der Wölbung.</translation>
        </message>
        <message>
            <source>the circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kreise</translation>
        </message>
        <message>
            <source>the floor</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Boden</translation>
        </message>
        <message>
            <source>the leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Bein</translation>
        </message>
        <message>
            <source>the slope</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schräge</translation>
        </message>
        <message>
            <source>the back of the leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Rückseite des Beins</translation>
        </message>
        <message>
            <source>the sole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Sohle</translation>
        </message>
        <message>
            <source>the front of the leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Vorderseite des Beins</translation>
        </message>
        <message>
            <source>the top of the foot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Fußrücken</translation>
        </message>
        <message>
            <source>the bump of the ankle bone</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Hubbel vom Knöchel</translation>
        </message>
        <message>
            <source>the toenail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Zehennagel</translation>
        </message>
        <message>
            <source>the crease</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Falte</translation>
        </message>
        <message>
            <source>the line above the heel</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie über der Ferse</translation>
        </message>
        <message>
            <source>the line along the top</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie über den Fußrücken</translation>
        </message>
        <message>
            <source>the short strokes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kurzen Striche</translation>
        </message>
    </context>
    <context>
        <name>lesson-44</name>
        <message>
            <source>Today: lips. With a thin pen, draw light guides: a wide, flat Oval tool oval for the lips to fit in, a line across the middle and a short upright line through its centre.</source>
            <extracomment>Page 248: step 1 of 6</extracomment>
            <translation>Heute: ein Mund. Zeichne mit dünnem Stift leichte Hilfslinien: mit dem Oval ein breites, flaches Oval, in das die Lippen passen, eine Linie quer durch die Mitte und eine kurze senkrechte Linie.</translation>
        </message>
        <message>
            <source>With the Pen, sketch the top lip as three soft shapes: a small ball in the middle and a long oval on each side. The bottom lip is two fuller ovals.</source>
            <extracomment>Page 249: step 2 of 6</extracomment>
            <translation>Skizziere mit dem Stift die Oberlippe aus drei weichen Formen: eine kleine Kugel in der Mitte und an jeder Seite ein langes Oval. Die Unterlippe sind zwei vollere Ovale.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the line where the lips meet, from corner to corner. It dips down a little under the ball in the middle.</source>
            <extracomment>Page 250: step 3 of 6</extracomment>
            <translation>Drück auf +. Zeichne die Linie, wo sich die Lippen treffen, von Ecke zu Ecke. Unter der Kugel in der Mitte geht sie ein wenig nach unten.</translation>
        </message>
        <message>
            <source>Draw the top edge of the upper lip. It rises from each corner to two soft peaks with a small dip between them.</source>
            <extracomment>Page 251: step 4 of 6</extracomment>
            <translation>Zeichne den oberen Rand der Oberlippe. Von jeder Ecke steigt er zu zwei weichen Spitzen, mit einer kleinen Delle dazwischen.</translation>
        </message>
        <message>
            <source>Draw the lower lip as one wide, round curve from corner to corner, a little fuller than the top lip. Then rub out the guides with the Eraser.</source>
            <extracomment>Page 252: step 5 of 6</extracomment>
            <translation>Zeichne die Unterlippe als einen breiten, runden Bogen von Ecke zu Ecke, etwas voller als die Oberlippe. Radiere dann die Hilfslinien mit dem Radierer weg.</translation>
        </message>
        <message>
            <source>Press the - button for two short lines up from the peaks, a small fold at each corner and a shadow below the lower lip. Last, pick the pink for fine lines on the lips.</source>
            <extracomment>Page 253: step 6 of 6</extracomment>
            <translation>Drück auf - für zwei kurze Linien von den Spitzen nach oben, eine kleine Falte an jeder Ecke und einen Schatten unter der Unterlippe. Zum Schluss nimm Rosa für feine Linien auf den Lippen.</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das flache Oval</translation>
        </message>
        <message>
            <source>the line across</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie quer</translation>
        </message>
        <message>
            <source>the upright line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die senkrechte Linie</translation>
        </message>
        <message>
            <source>the three soft shapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die drei weichen Formen</translation>
        </message>
        <message>
            <source>the two fuller ovals</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die zwei volleren Ovale</translation>
        </message>
        <message>
            <source>the line where the lips meet</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie zwischen den Lippen</translation>
        </message>
        <message>
            <source>the top edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der obere Rand</translation>
        </message>
        <message>
            <source>the lower lip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Unterlippe</translation>
        </message>
        <message>
            <source>the short lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kurzen Linien</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Falten</translation>
        </message>
        <message>
            <source>the shadow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Schatten</translation>
        </message>
        <message>
            <source>the fine lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die feinen Linien</translation>
        </message>
    </context>
    <context>
        <name>lesson-45</name>
        <message>
            <source>Today: an eye. With a thin pen, draw light guides: a big Oval tool circle for the eyeball, a line across it and one down its middle.</source>
            <extracomment>Page 254: step 1 of 5</extracomment>
            <translation>Heute: ein Auge. Zeichne mit dünnem Stift leichte Hilfslinien: mit dem Oval einen großen Kreis für den Augapfel, eine Linie quer hindurch und eine durch die Mitte hinunter.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the lids: a high arch on top and a flatter curve below, meeting in a point at each side. Add the eyebrow.</source>
            <extracomment>Page 255: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne die Lider: oben ein hoher Bogen, unten ein flacherer, die sich an jeder Seite in einer Spitze treffen. Dann die Augenbraue.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the iris, a circle tucked under the top lid, and an Oval tool pupil in its middle.</source>
            <extracomment>Page 256: step 3 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne die Iris, einen Kreis, der oben unter dem Lid steckt, und in ihre Mitte mit dem Oval die Pupille.</translation>
        </message>
        <message>
            <source>Draw the fold well above the top lid, and a thin line under the bottom lid. Add the tiny round corner by the nose.</source>
            <extracomment>Page 257: step 4 of 5</extracomment>
            <translation>Zeichne die Lidfalte ein gutes Stück über dem oberen Lid und eine dünne Linie unter dem unteren Lid. Dann die winzige runde Ecke an der Nase.</translation>
        </message>
        <message>
            <source>Colour the pupil black, leaving a white spot. Add short curved lashes on both lids. Last, pick the light blue for lines in the iris.</source>
            <extracomment>Page 258: step 5 of 5</extracomment>
            <translation>Mal die Pupille schwarz aus und lass einen weißen Punkt frei. Zeichne kurze, gebogene Wimpern an beide Lider. Zum Schluss nimm Hellblau für Linien in der Iris.</translation>
        </message>
        <message>
            <source>the big circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der große Kreis</translation>
        </message>
        <message>
            <source>the line across</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie quer</translation>
        </message>
        <message>
            <source>the line down its middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie durch die Mitte</translation>
        </message>
        <message>
            <source>the high arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der hohe Bogen</translation>
        </message>
        <message>
            <source>the flatter curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der flachere Bogen</translation>
        </message>
        <message>
            <source>the eyebrow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augenbraue</translation>
        </message>
        <message>
            <source>the iris</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Iris</translation>
        </message>
        <message>
            <source>the pupil</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Pupille</translation>
        </message>
        <message>
            <source>the fold</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Lidfalte</translation>
        </message>
        <message>
            <source>the thin line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die dünne Linie</translation>
        </message>
        <message>
            <source>the tiny round corner</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die winzige runde Ecke</translation>
        </message>
        <message>
            <source>the lashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wimpern</translation>
        </message>
        <message>
            <source>the lines in the iris</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linien in der Iris</translation>
        </message>
    </context>
    <context>
        <name>lesson-46</name>
        <message>
            <source>Today: a pair of eyes. With a thin pen, draw light guides: a long eye line and a short line down the middle. Mark off three equal parts: the eyes go in the outer two.</source>
            <extracomment>Page 259: step 1 of 5</extracomment>
            <translation>Heute: zwei Augen. Zeichne mit dünnem Stift leichte Hilfslinien: eine lange Augenlinie und eine kurze Linie hinunter in der Mitte. Teil sie in drei gleiche Teile: die Augen kommen in die äußeren zwei.</translation>
        </message>
        <message>
            <source>Press the + button. Draw an almond shape in each outer part: a high arch on top and a flatter curve below. The inner corners point towards the middle.</source>
            <extracomment>Page 260: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne in jeden äußeren Teil eine Mandelform: oben ein hoher Bogen, unten ein flacherer. Die inneren Ecken zeigen zur Mitte.</translation>
        </message>
        <message>
            <source>Draw the irises with their tops tucked under the lids. Use the Oval tool for a small pupil in each. Both eyes look the same way.</source>
            <extracomment>Page 261: step 3 of 5</extracomment>
            <translation>Zeichne die Iris, oben etwas unter dem Lid versteckt. Nimm das Oval für eine kleine Pupille in jeder. Beide Augen schauen in dieselbe Richtung.</translation>
        </message>
        <message>
            <source>Draw a fold above each eye and the eyebrows over them. Add a tiny round corner at each inner end, and two soft lines down from the brows for the nose.</source>
            <extracomment>Page 262: step 4 of 5</extracomment>
            <translation>Zeichne über jedes Auge eine Lidfalte und darüber die Augenbrauen. Setz an jedes innere Ende eine winzige runde Ecke und zeichne von den Brauen zwei weiche Linien für die Nase hinunter.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Fill the pupils black, each with a white spot in the same place. Add a few curved lashes on the outer half of each top lid.</source>
            <extracomment>Page 263: step 5 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Mal die Pupillen schwarz aus, jede mit einem weißen Punkt an derselben Stelle. Zeichne ein paar gebogene Wimpern außen an jedes obere Lid.</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augenlinie</translation>
        </message>
        <message>
            <source>the marks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Striche</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie in der Mitte</translation>
        </message>
        <message>
            <source>the almond shapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mandelformen</translation>
        </message>
        <message>
            <source>the irises</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Iris</translation>
        </message>
        <message>
            <source>the pupils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Pupillen</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Lidfalten</translation>
        </message>
        <message>
            <source>the eyebrows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augenbrauen</translation>
        </message>
        <message>
            <source>the tiny corners</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die winzigen Ecken</translation>
        </message>
        <message>
            <source>the soft lines for the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die weichen Linien für die Nase</translation>
        </message>
        <message>
            <source>the lashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Wimpern</translation>
        </message>
    </context>
    <context>
        <name>lesson-47</name>
        <message>
            <source>Today: a nose. With a thin pen, draw light guides: three Oval tool circles, the middle one bigger, and a middle, a brow and a base line.</source>
            <extracomment>Page 264: step 1 of 5</extracomment>
            <translation>Heute: eine Nase. Zeichne mit dünnem Stift leichte Hilfslinien: drei Kreise mit dem Oval, der mittlere größer, dazu eine Mittellinie, eine Brauenlinie und eine Grundlinie.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the inner ends of the eyebrows. Let each one curve down into a side of the nose, down to the circles.</source>
            <extracomment>Page 265: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne die inneren Enden der Augenbrauen. Lass jedes in einem Bogen nach unten in eine Seite der Nase laufen, bis zu den Kreisen.</translation>
        </message>
        <message>
            <source>Draw round the wings, following the side circles. Draw the sides of the round tip and a small curve under it.</source>
            <extracomment>Page 266: step 3 of 5</extracomment>
            <translation>Zeichne die Nasenflügel rund um die äußeren Kreise. Dann die Seiten der runden Spitze und darunter einen kleinen Bogen.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the nostrils, two curved shapes leaning in on either side of the tip, and fill them in.</source>
            <extracomment>Page 267: step 4 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne die Nasenlöcher: zwei gebogene Formen, die sich links und rechts der Spitze nach innen neigen. Mal sie aus.</translation>
        </message>
        <message>
            <source>Press the - button. Shade one side of the nose and under the wings with short lines. Add a crease in each wing and the groove below.</source>
            <extracomment>Page 268: step 5 of 5</extracomment>
            <translation>Drück auf -. Schattiere eine Seite der Nase und unter den Flügeln mit kurzen Strichen. Zeichne in jeden Flügel eine Falte und darunter die Rinne.</translation>
        </message>
        <message>
            <source>the circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kreise</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mittellinie</translation>
        </message>
        <message>
            <source>the brow line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Brauenlinie</translation>
        </message>
        <message>
            <source>the base line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Grundlinie</translation>
        </message>
        <message>
            <source>the sides of the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Seiten der Nase</translation>
        </message>
        <message>
            <source>the wings</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nasenflügel</translation>
        </message>
        <message>
            <source>the sides of the round tip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Seiten der Spitze</translation>
        </message>
        <message>
            <source>the small curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der kleine Bogen</translation>
        </message>
        <message>
            <source>the nostrils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nasenlöcher</translation>
        </message>
        <message>
            <source>the short lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kurzen Striche</translation>
        </message>
        <message>
            <source>the creases</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Falten</translation>
        </message>
        <message>
            <source>the groove</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Rinne</translation>
        </message>
    </context>
    <context>
        <name>lesson-48</name>
        <message>
            <source>Today: a girl's portrait. With a thin pen, draw light guides as in the Face lesson: an egg with a centre line, the eye, nose and mouth lines, and a line for the shoulders.</source>
            <extracomment>Page 269: step 1 of 5</extracomment>
            <translation>Heute: ein Mädchen im Porträt. Zeichne mit dünnem Stift leichte Hilfslinien wie beim Gesicht: ein Ei mit Mittellinie, die Augen-, Nasen- und Mundlinie und eine Linie für die Schultern.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the cheeks and a small, soft chin over the egg. Add the neck, a round collar and the shoulders sloping out to the sides.</source>
            <extracomment>Page 270: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne über das Ei die Wangen und ein kleines, weiches Kinn. Dann den Hals, einen runden Kragen und die Schultern, die schräg nach außen gehen.</translation>
        </message>
        <message>
            <source>Draw the long hair: a round top above the egg, a fringe on the forehead and two long locks over the shoulders. Rub out the shoulder lines under them with the Eraser.</source>
            <extracomment>Page 271: step 3 of 5</extracomment>
            <translation>Zeichne die langen Haare: oben rund über dem Ei, einen Pony auf der Stirn und zwei lange Strähnen über den Schultern. Radiere die Schulterlinien darunter weg.</translation>
        </message>
        <message>
            <source>Press the - button. Put the eyes on the eye line, one eye's width apart, and add the brows. Draw a small nose on the nose line and a smile on the mouth line.</source>
            <extracomment>Page 272: step 4 of 5</extracomment>
            <translation>Drück auf -. Setz die Augen auf die Augenlinie, ein Auge breit auseinander, und zeichne die Brauen. Eine kleine Nase auf die Nasenlinie, ein Lächeln auf die Mundlinie.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Fill in the pupils and add lashes. Pick the pink for a bow on her hair and dots on her dress. Last, in black, strands in the hair.</source>
            <extracomment>Page 273: step 5 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Mal die Pupillen aus und zeichne Wimpern. Nimm Rosa für eine Schleife im Haar und Punkte aufs Kleid. Zum Schluss in Schwarz Haarsträhnen.</translation>
        </message>
        <message>
            <source>the egg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Ei</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mittellinie</translation>
        </message>
        <message>
            <source>the eye, nose and mouth lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augen-, Nasen- und Mundlinie</translation>
        </message>
        <message>
            <source>the line for the shoulders</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Linie für die Schultern</translation>
        </message>
        <message>
            <source>the chin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Kinn</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Hals</translation>
        </message>
        <message>
            <source>the collar</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kragen</translation>
        </message>
        <message>
            <source>the shoulders</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schultern</translation>
        </message>
        <message>
            <source>the long hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die langen Haare</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augen</translation>
        </message>
        <message>
            <source>the brows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Brauen</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nase</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Lächeln</translation>
        </message>
        <message>
            <source>the pupils and lashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>Pupillen und Wimpern</translation>
        </message>
        <message>
            <source>the bow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schleife</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Punkte</translation>
        </message>
        <message>
            <source>the strands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Haarsträhnen</translation>
        </message>
    </context>
    <context>
        <name>lesson-49</name>
        <message>
            <source>Today: an ear. With a thin pen, draw light guides: an Oval tool oval for the ear and a small circle for the ear hole. Add the eye line along its top and the nose line along its bottom.</source>
            <extracomment>Page 274: step 1 of 5</extracomment>
            <translation>Heute: ein Ohr. Zeichne mit dünnem Stift leichte Hilfslinien: mit dem Oval ein Oval fürs Ohr und einen kleinen Kreis fürs Ohrloch. Oben am Oval die Augenlinie, unten die Nasenlinie.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the outer rim like a big backwards C, down to a soft lobe. Add the hairline and the jaw in front, and the back of the head down to the neck.</source>
            <extracomment>Page 275: step 2 of 5</extracomment>
            <translation>Drück auf +. Zeichne den äußeren Rand wie ein großes, verkehrtes C, hinunter bis zum weichen Ohrläppchen. Vorn den Haaransatz und den Kiefer, hinten den Hinterkopf bis zum Hals.</translation>
        </message>
        <message>
            <source>Rub out the big oval and the lines with the Eraser. Draw a second line just inside the rim. Inside that, draw the curved ridge that splits in two at the top, like the letter Y.</source>
            <extracomment>Page 276: step 3 of 5</extracomment>
            <translation>Radiere das große Oval und die Linien mit dem Radierer weg. Zeichne eine zweite Linie dicht im Rand. Darin den gebogenen Wulst, der sich oben teilt wie ein Y.</translation>
        </message>
        <message>
            <source>Add the small flap at the front of the ear and the hollow of the ear hole. Below the hole, draw the curve of the bowl and a little bump across from the flap.</source>
            <extracomment>Page 277: step 4 of 5</extracomment>
            <translation>Zeichne die kleine Klappe vorn am Ohr und die Mulde ums Ohrloch. Unter dem Loch die Kurve der Schale und gegenüber der Klappe einen kleinen Hügel.</translation>
        </message>
        <message>
            <source>Rub out the last circle with the Eraser. Fill the ear hole black and shade the hollow with a few short strokes. Your ear is done!</source>
            <extracomment>Page 278: step 5 of 5</extracomment>
            <translation>Radiere den letzten Kreis mit dem Radierer weg. Mal das Ohrloch schwarz aus und schattiere die Mulde mit ein paar kurzen Strichen. Dein Ohr ist fertig!</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Oval</translation>
        </message>
        <message>
            <source>the small circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der kleine Kreis</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Augenlinie</translation>
        </message>
        <message>
            <source>the nose line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Nasenlinie</translation>
        </message>
        <message>
            <source>the outer rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der äußere Rand</translation>
        </message>
        <message>
            <source>the hairline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Haaransatz</translation>
        </message>
        <message>
            <source>the jaw</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kiefer</translation>
        </message>
        <message>
            <source>the back of the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Hinterkopf</translation>
        </message>
        <message>
            <source>the second line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die zweite Linie</translation>
        </message>
        <message>
            <source>the curved ridge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der gebogene Wulst</translation>
        </message>
        <message>
            <source>the small flap</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kleine Klappe</translation>
        </message>
        <message>
            <source>the hollow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Mulde</translation>
        </message>
        <message>
            <source>the curve of the bowl</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Kurve der Schale</translation>
        </message>
        <message>
            <source>the little bump</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der kleine Hügel</translation>
        </message>
        <message>
            <source>the ear hole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Ohrloch</translation>
        </message>
        <message>
            <source>the short strokes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kurzen Striche</translation>
        </message>
    </context>
    <context>
        <name>lesson-50</name>
        <message>
            <source>Today: a person. With a thin pen, draw light guides: an Oval tool head at the top, and a tall line beside it with a mark every head's height.</source>
            <extracomment>Page 279: step 1 of 5</extracomment>
            <translation>Heute: ein Mensch. Zeichne mit dünnem Stift leichte Hilfslinien: oben einen Kopf mit dem Oval und daneben eine hohe Linie mit einem Strich nach jeder Kopfhöhe.</translation>
        </message>
        <message>
            <source>Draw a stick figure: the spine, shoulders as wide as two heads side by side, hips, arms and legs. Put dots at the joints: elbows at the waist.</source>
            <extracomment>Page 280: step 2 of 5</extracomment>
            <translation>Zeichne ein Strichmännchen: den Rücken, Schultern so breit wie zwei Köpfe, Hüften, Arme und Beine. Setz Punkte an die Gelenke: die Ellbogen auf Taillenhöhe.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the hair, the face with its ears and the neck. Add a T-shirt with a collar, short sleeves and a loose hem.</source>
            <extracomment>Page 281: step 3 of 5</extracomment>
            <translation>Drück auf +. Zeichne die Haare, das Gesicht mit den Ohren und den Hals. Dann ein T-Shirt mit Kragen, kurzen Ärmeln und lockerem Saum.</translation>
        </message>
        <message>
            <source>Draw the arms out of the sleeves, with open hands, thumbs in front. Add the shorts, then the legs down to the ankles.</source>
            <extracomment>Page 282: step 4 of 5</extracomment>
            <translation>Zeichne die Arme aus den Ärmeln heraus, mit offenen Händen, die Daumen vorn. Dann die kurze Hose und die Beine bis zu den Knöcheln.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the shoes, and the eyes, nose and mouth. Last, pick the red for stripes on the T-shirt.</source>
            <extracomment>Page 283: step 5 of 5</extracomment>
            <translation>Radiere die Hilfslinien mit dem Radierer weg. Zeichne die Schuhe, die Augen, die Nase und den Mund. Zum Schluss nimm Rot für Streifen auf dem T-Shirt.</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Kopf</translation>
        </message>
        <message>
            <source>the tall line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die hohe Linie</translation>
        </message>
        <message>
            <source>the marks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Striche</translation>
        </message>
        <message>
            <source>the spine</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Rücken</translation>
        </message>
        <message>
            <source>the shoulders and hips</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schultern und Hüften</translation>
        </message>
        <message>
            <source>the arms and legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Arme und Beine</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Punkte</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Haare</translation>
        </message>
        <message>
            <source>the face</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das Gesicht</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>der Hals</translation>
        </message>
        <message>
            <source>the T-shirt</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>das T-Shirt</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Arme</translation>
        </message>
        <message>
            <source>the hands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Hände</translation>
        </message>
        <message>
            <source>the shorts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die kurze Hose</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Beine</translation>
        </message>
        <message>
            <source>the shoes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Schuhe</translation>
        </message>
        <message>
            <source>the eyes, nose and mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>Augen, Nase und Mund</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>die Streifen</translation>
        </message>
    </context>
</TS>
