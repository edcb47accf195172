<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>Page</name>
        <message>
            <source>Step %1 of %2</source>
            <extracomment>Over every page's instruction: %1 is the page's step, %2 how many the lesson has. Keep it short: it stands beside the progress dots.</extracomment>
            <translation>Étape %1 sur %2</translation>
        </message>
    </context>
    <context>
        <name>lesson-01</name>
        <message>
            <source>Today you draw a dog. First, guides: press the - button for a thin pen and draw lightly, you will rub them out. Use the Oval tool for a long body and a circle for the head.</source>
            <extracomment>Page 1: step 1 of 6</extracomment>
            <translation>Aujourd’hui, tu dessines un chien. D’abord des guides : appuie sur - pour un stylo fin et trace léger, tu les effaceras. Avec l’outil Ovale, fais un long corps et un rond pour la tête.</translation>
        </message>
        <message>
            <source>More thin guides. Add a small oval for the nose. With the Line tool, draw the neck and four legs. Use the Pen for a curve: the tail.</source>
            <extracomment>Page 2: step 2 of 6</extracomment>
            <translation>Encore des guides fins. Ajoute un petit ovale pour le museau. Avec l’outil Trait, trace le cou et quatre pattes. Avec le Stylo, fais une courbe : la queue.</translation>
        </message>
        <message>
            <source>Press the + button for a bold pen: now the real outline. Go round the head and the nose, along the back, under the tummy and down the chest.</source>
            <extracomment>Page 3: step 3 of 6</extracomment>
            <translation>Appuie sur + pour un stylo épais : voici le vrai contour. Fais le tour de la tête et du museau, le long du dos, sous le ventre et le long du poitrail.</translation>
        </message>
        <message>
            <source>Rub out the guide ovals and the neck line with the Eraser. Give every leg some thickness and a round paw. Draw a tail that curls up, and a floppy ear.</source>
            <extracomment>Page 4: step 4 of 6</extracomment>
            <translation>Efface les ovales guides et la ligne du cou avec la Gomme. Donne de l’épaisseur à chaque patte, avec un bout rond. Dessine une queue en boucle et une oreille tombante.</translation>
        </message>
        <message>
            <source>Rub out the last guides with the Eraser. Add a round, dark eye, a dark nose, a smiling mouth and a patch on the back.</source>
            <extracomment>Page 5: step 5 of 6</extracomment>
            <translation>Efface les derniers guides avec la Gomme. Ajoute un œil rond et foncé, une truffe foncée, une bouche qui sourit et une tache sur le dos.</translation>
        </message>
        <message>
            <source>Draw toes, fur lines on the chest and the ground with the Line tool. Last, pick the red from the colour strip: a collar with a round tag.</source>
            <extracomment>Page 6: step 6 of 6</extracomment>
            <translation>Dessine les doigts, des poils sur le poitrail et le sol avec l’outil Trait. Pour finir, prends le rouge dans la barre de couleurs : un collier avec une médaille ronde.</translation>
        </message>
        <message>
            <source>the body oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale du corps</translation>
        </message>
        <message>
            <source>the head circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le rond de la tête</translation>
        </message>
        <message>
            <source>the nose oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale du museau</translation>
        </message>
        <message>
            <source>the neck line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du cou</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pattes</translation>
        </message>
        <message>
            <source>the tail curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la courbe de la queue</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tête</translation>
        </message>
        <message>
            <source>the back</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le dos</translation>
        </message>
        <message>
            <source>the tummy</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le ventre</translation>
        </message>
        <message>
            <source>the chest</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le poitrail</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la queue</translation>
        </message>
        <message>
            <source>the ear</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’oreille</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’œil</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la truffe</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la bouche</translation>
        </message>
        <message>
            <source>the patch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tache</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les doigts</translation>
        </message>
        <message>
            <source>the fur lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les poils</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sol</translation>
        </message>
        <message>
            <source>the collar</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le collier</translation>
        </message>
    </context>
    <context>
        <name>lesson-02</name>
        <message>
            <source>Today: block letters. With a thin pen, draw light guides: two long lines, a box for an H and a thin box for an I.</source>
            <extracomment>Page 7: step 1 of 6</extracomment>
            <translation>Aujourd’hui : des lettres en relief. Avec un stylo fin, trace des guides légers : deux longues lignes, une boîte pour un H et une boîte étroite pour un I.</translation>
        </message>
        <message>
            <source>Press the + button. With the Line tool, draw the front of the H and the I inside their boxes, with nice fat strokes.</source>
            <extracomment>Page 8: step 2 of 6</extracomment>
            <translation>Appuie sur +. Avec l’outil Trait, dessine le devant du H et du I dans leurs boîtes, avec de beaux traits épais.</translation>
        </message>
        <message>
            <source>The letters go back, up and to the right. From the outside corners, draw short slanting lines, all pointing that way, all as long.</source>
            <extracomment>Page 9: step 3 of 6</extracomment>
            <translation>Les lettres partent vers l’arrière, en haut à droite. Depuis les coins extérieurs, trace de petits traits penchés, tous dans ce sens et tous de la même longueur.</translation>
        </message>
        <message>
            <source>Go over the slanting lines and join their ends: the back edges. Leave out what a front hides: under the H's bar, the side starts at the bar.</source>
            <extracomment>Page 10: step 4 of 6</extracomment>
            <translation>Repasse les traits penchés et relie leurs bouts : les bords de derrière. Laisse ce que le devant cache : sous la barre du H, le côté commence à la barre.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Press the - button and shade each side with close, slanting lines. Leave the fronts white.</source>
            <extracomment>Page 11: step 5 of 6</extracomment>
            <translation>Efface les guides avec la Gomme. Appuie sur - et ombre chaque côté avec des traits penchés et serrés. Laisse les devants blancs.</translation>
        </message>
        <message>
            <source>Pick the dark blue from the colour strip, press the + button and go over the front edges again. Add a few black sparkles.</source>
            <extracomment>Page 12: step 6 of 6</extracomment>
            <translation>Prends le bleu foncé dans la barre de couleurs, appuie sur + et repasse les bords de devant. Ajoute quelques étincelles noires.</translation>
        </message>
        <message>
            <source>the long lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les longues lignes</translation>
        </message>
        <message>
            <source>the box for the H</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte du H</translation>
        </message>
        <message>
            <source>the box for the I</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte du I</translation>
        </message>
        <message>
            <source>the front of the H</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le devant du H</translation>
        </message>
        <message>
            <source>the front of the I</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le devant du I</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits penchés</translation>
        </message>
        <message>
            <source>the back edges</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bords de derrière</translation>
        </message>
        <message>
            <source>the shading lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les hachures</translation>
        </message>
        <message>
            <source>the front edges</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bords de devant</translation>
        </message>
        <message>
            <source>the sparkles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les étincelles</translation>
        </message>
    </context>
    <context>
        <name>lesson-03</name>
        <message>
            <source>Today you draw a rocket. With a thin pen, draw light guides: a long oval with the Oval tool, then a straight centre line through it with the Line tool.</source>
            <extracomment>Page 13: step 1 of 5</extracomment>
            <translation>Aujourd’hui, tu dessines une fusée. Avec un stylo fin, trace des guides légers : un long ovale avec l’outil Ovale, puis une ligne droite au milieu avec l’outil Trait.</translation>
        </message>
        <message>
            <source>Press the + button. Shape the body with the Pen: a pointed nose on the right and a flat end on the left. Add a swept-back fin above and one below.</source>
            <extracomment>Page 14: step 2 of 5</extracomment>
            <translation>Appuie sur +. Dessine le corps avec le Stylo : un nez pointu à droite et un bout plat à gauche. Ajoute un aileron penché en haut et un en bas.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a round window: a circle, then a smaller one inside it. With the Pen, draw a curve where the nose begins, and a thin fin in the middle.</source>
            <extracomment>Page 15: step 3 of 5</extracomment>
            <translation>Avec l’outil Ovale, fais un hublot rond : un cercle, puis un plus petit dedans. Avec le Stylo, trace une courbe là où commence le nez, et un aileron fin au milieu.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Now the fire! Pick the red from the colour strip for a wavy flame out of the back, and the orange for a smaller flame inside it.</source>
            <extracomment>Page 16: step 4 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Maintenant, le feu ! Prends le rouge dans la barre de couleurs pour une flamme ondulée à l’arrière, et l’orange pour une plus petite flamme dedans.</translation>
        </message>
        <message>
            <source>Pick the black again. Add round puffs of smoke with the Oval tool, a stripe round the body, speed lines and a few stars. Ready for take-off!</source>
            <extracomment>Page 17: step 5 of 5</extracomment>
            <translation>Reprends le noir. Ajoute des nuages de fumée ronds avec l’outil Ovale, une bande autour du corps, des traits de vitesse et quelques étoiles. Prête au décollage !</translation>
        </message>
        <message>
            <source>the long oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le long ovale</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le corps</translation>
        </message>
        <message>
            <source>the fins</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les ailerons</translation>
        </message>
        <message>
            <source>the window</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le hublot</translation>
        </message>
        <message>
            <source>the smaller circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le petit cercle</translation>
        </message>
        <message>
            <source>the nose curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la courbe du nez</translation>
        </message>
        <message>
            <source>the thin fin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’aileron fin</translation>
        </message>
        <message>
            <source>the flame</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la flamme</translation>
        </message>
        <message>
            <source>the smaller flame</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la petite flamme</translation>
        </message>
        <message>
            <source>the puffs of smoke</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les nuages de fumée</translation>
        </message>
        <message>
            <source>the stripe</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la bande</translation>
        </message>
        <message>
            <source>the speed lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits de vitesse</translation>
        </message>
        <message>
            <source>the stars</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les étoiles</translation>
        </message>
    </context>
    <context>
        <name>lesson-04</name>
        <message>
            <source>Today: a tumbler, a drinking glass. With a thin pen, draw light guides: a flat oval for the rim, a smaller one below, a centre line.</source>
            <extracomment>Page 18: step 1 of 5</extracomment>
            <translation>Aujourd’hui : un verre. Avec un stylo fin, trace des guides légers : un ovale plat pour le bord, un plus petit en dessous, une ligne au milieu.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the rim with the Pen. Join it to the bottom oval with two lines: the sides. Go over the front half of the bottom.</source>
            <extracomment>Page 19: step 2 of 5</extracomment>
            <translation>Appuie sur +. Repasse le bord avec le Stylo. Relie-le à l’ovale du bas par deux lignes : les côtés. Repasse la moitié de devant du fond.</translation>
        </message>
        <message>
            <source>A glass is thick. Use the Oval tool for a second oval just inside the rim. Draw a curve a little above the bottom: the thick base.</source>
            <extracomment>Page 20: step 3 of 5</extracomment>
            <translation>Un verre est épais. Avec l’outil Ovale, fais un deuxième ovale juste dans le bord. Trace une courbe un peu au-dessus du fond : le pied épais.</translation>
        </message>
        <message>
            <source>Pick the light blue and use the Oval tool: the water, halfway down. Pick the red for a straw on the rim: in the water it looks bent.</source>
            <extracomment>Page 21: step 4 of 5</extracomment>
            <translation>Prends le bleu clair et l’outil Ovale : l’eau, à mi-hauteur. Prends le rouge pour une paille sur le bord : dans l’eau, elle a l’air tordue.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. In black again, add shine lines, bubbles, an ice cube and a line behind for the table.</source>
            <extracomment>Page 22: step 5 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. De nouveau en noir, ajoute des reflets, des bulles, un glaçon et une ligne derrière pour la table.</translation>
        </message>
        <message>
            <source>the rim oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale du bord</translation>
        </message>
        <message>
            <source>the smaller oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le petit ovale</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les côtés</translation>
        </message>
        <message>
            <source>the bottom</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le fond</translation>
        </message>
        <message>
            <source>the second oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le deuxième ovale</translation>
        </message>
        <message>
            <source>the thick base</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pied épais</translation>
        </message>
        <message>
            <source>the water</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’eau</translation>
        </message>
        <message>
            <source>the straw</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la paille</translation>
        </message>
        <message>
            <source>the shine lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les reflets</translation>
        </message>
        <message>
            <source>the bubbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bulles</translation>
        </message>
        <message>
            <source>the ice cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le glaçon</translation>
        </message>
        <message>
            <source>the table</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la table</translation>
        </message>
    </context>
    <context>
        <name>lesson-05</name>
        <message>
            <source>Today you draw a tree. With a thin pen, draw a big, light oval: a guide for the leaves. Use the Line tool for the ground, far below.</source>
            <extracomment>Page 23: step 1 of 5</extracomment>
            <translation>Aujourd’hui, tu dessines un arbre. Avec un stylo fin, trace un grand ovale léger : un guide pour le feuillage. Avec l’outil Trait, fais le sol, bien plus bas.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw the trunk: two lines that curve out into roots at the ground. Stop them well below the oval.</source>
            <extracomment>Page 24: step 2 of 5</extracomment>
            <translation>Appuie sur +. Avec le Stylo, dessine le tronc : deux lignes qui s’écartent en racines au sol. Arrête-les bien en dessous de l’ovale.</translation>
        </message>
        <message>
            <source>Go round the oval with a bumpy line, like the edge of a cloud: the leaves. Add a few small bumps inside for clumps of leaves.</source>
            <extracomment>Page 25: step 3 of 5</extracomment>
            <translation>Fais le tour de l’ovale avec une ligne en bosses, comme le bord d’un nuage : le feuillage. Ajoute quelques petites bosses dedans pour des touffes de feuilles.</translation>
        </message>
        <message>
            <source>Rub out the oval with the Eraser. Draw three branches, each with two sides: one straight up and one to each side.</source>
            <extracomment>Page 26: step 4 of 5</extracomment>
            <translation>Efface l’ovale avec la Gomme. Dessine trois branches, chacune avec deux côtés : une tout droit vers le haut et une de chaque côté.</translation>
        </message>
        <message>
            <source>Press the - button for bark lines and a knot hole. Pick the red for round apples in the leaves, then the green for grass. Well done!</source>
            <extracomment>Page 27: step 5 of 5</extracomment>
            <translation>Appuie sur - pour l’écorce et un trou dans le tronc. Prends le rouge pour des pommes rondes dans le feuillage, puis le vert pour l’herbe. Bravo !</translation>
        </message>
        <message>
            <source>the big oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand ovale</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sol</translation>
        </message>
        <message>
            <source>the trunk</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le tronc</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le feuillage</translation>
        </message>
        <message>
            <source>the clumps</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les touffes de feuilles</translation>
        </message>
        <message>
            <source>the branches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les branches</translation>
        </message>
        <message>
            <source>the bark lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’écorce</translation>
        </message>
        <message>
            <source>the knot hole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le trou dans le tronc</translation>
        </message>
        <message>
            <source>the apples</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pommes</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’herbe</translation>
        </message>
    </context>
    <context>
        <name>lesson-06</name>
        <message>
            <source>Today you draw a walking boot. With a thin pen and the Line tool, draw light guides: a tall box, a long, low box along its bottom and a ground line.</source>
            <extracomment>Page 28: step 1 of 6</extracomment>
            <translation>Aujourd’hui, tu dessines une chaussure de marche. Avec un stylo fin et l’outil Trait, trace des guides légers : une boîte haute, une boîte longue et basse en bas, et une ligne de sol.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the outline with the Pen, rounding off the boxes: a curved toe at the front, a heel at the back and a gentle slope from the top down to the toe.</source>
            <extracomment>Page 29: step 2 of 6</extracomment>
            <translation>Appuie sur +. Trace le contour avec le Stylo en arrondissant les boîtes : un bout rond devant, un talon derrière et une pente douce du haut jusqu’au bout.</translation>
        </message>
        <message>
            <source>Draw a thick sole along the bottom, standing on the ground line. Leave a small gap under the middle of the foot, between the heel and the front.</source>
            <extracomment>Page 30: step 3 of 6</extracomment>
            <translation>Dessine une semelle épaisse en bas, posée sur la ligne de sol. Laisse un petit espace sous le milieu du pied, entre le talon et l’avant.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the toe cap, a padded edge round the top and the heel piece. Let a tall, square tongue stick up at the front.</source>
            <extracomment>Page 31: step 4 of 6</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine le bout renforcé, un bord rembourré en haut et le renfort du talon. Fais dépasser une languette haute et carrée devant.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a row of little lace holes down the front. Criss-cross the laces with the Line tool. Draw a loop at the back for pulling the boot on.</source>
            <extracomment>Page 32: step 5 of 6</extracomment>
            <translation>Avec l’outil Ovale, fais une rangée de petits œillets devant. Croise les lacets avec l’outil Trait. Dessine une boucle derrière pour enfiler la chaussure.</translation>
        </message>
        <message>
            <source>Tie a bow at the top, its short tails hanging out in front. Add a tread under the sole. Last, pick the orange: stitches along the seams, short dashes with the Pen.</source>
            <extracomment>Page 33: step 6 of 6</extracomment>
            <translation>Fais un nœud en haut, ses petits bouts pendent devant. Ajoute des crans sous la semelle. Pour finir, prends l’orange : des coutures, de petits tirets au Stylo.</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte haute</translation>
        </message>
        <message>
            <source>the low box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte basse</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne de sol</translation>
        </message>
        <message>
            <source>the outline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le contour</translation>
        </message>
        <message>
            <source>the sole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la semelle</translation>
        </message>
        <message>
            <source>the toe cap</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bout renforcé</translation>
        </message>
        <message>
            <source>the padded edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord rembourré</translation>
        </message>
        <message>
            <source>the heel piece</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le renfort du talon</translation>
        </message>
        <message>
            <source>the tongue</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la languette</translation>
        </message>
        <message>
            <source>the lace holes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les œillets</translation>
        </message>
        <message>
            <source>the laces</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lacets</translation>
        </message>
        <message>
            <source>the loop</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boucle</translation>
        </message>
        <message>
            <source>the bow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nœud</translation>
        </message>
        <message>
            <source>the tread</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les crans</translation>
        </message>
        <message>
            <source>the stitches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les coutures</translation>
        </message>
    </context>
    <context>
        <name>lesson-07</name>
        <message>
            <source>Today flat shapes become solid. With a thin pen, draw light guides: a square, a tall box, a triangle and a circle, with space between.</source>
            <extracomment>Page 34: step 1 of 5</extracomment>
            <translation>Aujourd’hui, les formes plates prennent du volume. Avec un stylo fin, trace des guides légers : un carré, une boîte haute, un triangle et un cercle, bien espacés.</translation>
        </message>
        <message>
            <source>Light comes from the left. Make the square a cube: lines up from three corners, joined at the back. Shade its right side with lines.</source>
            <extracomment>Page 35: step 2 of 5</extracomment>
            <translation>La lumière vient de la gauche. Fais du carré un cube : des lignes qui montent de trois coins, reliées derrière. Ombre son côté droit avec des traits.</translation>
        </message>
        <message>
            <source>For a can, use the Oval tool: a flat oval on top of the tall box. Go over the sides, round off the bottom and shade the right side with lines.</source>
            <extracomment>Page 36: step 3 of 5</extracomment>
            <translation>Pour une boîte de conserve, prends l’outil Ovale : un ovale plat sur la boîte haute. Repasse les côtés, arrondis le bas et ombre le côté droit.</translation>
        </message>
        <message>
            <source>Bend the cone's bottom into half an oval. Go over the circle and add a curve across it: a ball. Shade both on the right with lines.</source>
            <extracomment>Page 37: step 4 of 5</extracomment>
            <translation>Courbe le bas du cône en demi-ovale. Repasse le cercle et ajoute une courbe qui le traverse : une balle. Ombre les deux à droite.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw a shadow on the ground to the right of each shape, away from the light.</source>
            <extracomment>Page 38: step 5 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine une ombre au sol à droite de chaque forme, loin de la lumière.</translation>
        </message>
        <message>
            <source>the square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le carré</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte haute</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le triangle</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cercle</translation>
        </message>
        <message>
            <source>the back lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes de derrière</translation>
        </message>
        <message>
            <source>the shading lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les hachures</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale plat</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les côtés</translation>
        </message>
        <message>
            <source>the cone</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cône</translation>
        </message>
        <message>
            <source>the curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la courbe</translation>
        </message>
        <message>
            <source>the shadows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les ombres</translation>
        </message>
    </context>
    <context>
        <name>lesson-08</name>
        <message>
            <source>Today you draw a flag on a pole. With a thin pen and the Line tool, draw light guides: a tall line for the pole and a box beside its top for the flag.</source>
            <extracomment>Page 39: step 1 of 6</extracomment>
            <translation>Aujourd’hui, tu dessines un drapeau sur un mât. Avec un stylo fin et l’outil Trait, trace des guides légers : une grande ligne pour le mât et une boîte à côté du haut pour le drapeau.</translation>
        </message>
        <message>
            <source>Press the + button. Use the Oval tool for a ball on top of the pole. Make the pole thick with two lines down from the ball, and add a small stand.</source>
            <extracomment>Page 40: step 2 of 6</extracomment>
            <translation>Appuie sur +. Avec l’outil Ovale, fais une boule en haut du mât. Épaissis le mât avec deux lignes qui descendent de la boule, et ajoute un petit socle.</translation>
        </message>
        <message>
            <source>Draw the top and the bottom of the flag as gentle waves, the same shape twice. Join them on the right with a short, curved edge.</source>
            <extracomment>Page 41: step 3 of 6</extracomment>
            <translation>Dessine le haut et le bas du drapeau en vagues douces, deux fois la même forme. Relie-les à droite par un petit bord courbé.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Press the - button for fold lines where the cloth bends, each from a bump in the top edge to the bump below.</source>
            <extracomment>Page 42: step 4 of 6</extracomment>
            <translation>Efface les guides avec la Gomme. Appuie sur - pour les plis, là où le tissu se courbe, chacun d’une bosse du haut à la bosse du dessous.</translation>
        </message>
        <message>
            <source>Now give your flag colours. Press the + button, pick the red from the colour strip and draw a star near the pole. Pick the dark blue for two wavy stripes across.</source>
            <extracomment>Page 43: step 5 of 6</extracomment>
            <translation>Maintenant, des couleurs ! Appuie sur +, prends le rouge dans la barre de couleurs et dessine une étoile près du mât. Prends le bleu foncé pour deux bandes ondulées.</translation>
        </message>
        <message>
            <source>Pick the black again for two small rings that tie the flag to the pole, and a few wind lines. Last, pick the green for grass at the bottom.</source>
            <extracomment>Page 44: step 6 of 6</extracomment>
            <translation>Reprends le noir pour deux petits anneaux qui tiennent le drapeau au mât, et quelques traits de vent. Pour finir, prends le vert pour l’herbe en bas.</translation>
        </message>
        <message>
            <source>the pole line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du mât</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte</translation>
        </message>
        <message>
            <source>the ball</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boule</translation>
        </message>
        <message>
            <source>the pole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le mât</translation>
        </message>
        <message>
            <source>the stand</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le socle</translation>
        </message>
        <message>
            <source>the top</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le haut</translation>
        </message>
        <message>
            <source>the bottom</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bas</translation>
        </message>
        <message>
            <source>the curved edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord courbé</translation>
        </message>
        <message>
            <source>the fold lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les plis</translation>
        </message>
        <message>
            <source>the star</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’étoile</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bandes</translation>
        </message>
        <message>
            <source>the rings</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les anneaux</translation>
        </message>
        <message>
            <source>the wind lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits de vent</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’herbe</translation>
        </message>
    </context>
    <context>
        <name>lesson-09</name>
        <message>
            <source>Today you draw a present. With a thin pen and the Line tool, draw light guides: a big square, and a line down its middle.</source>
            <extracomment>Page 45: step 1 of 7</extracomment>
            <translation>Aujourd’hui, tu dessines un cadeau. Avec un stylo fin et l’outil Trait, trace des guides légers : un grand carré et une ligne au milieu.</translation>
        </message>
        <message>
            <source>Press the + button and go over the square. Draw lines back from three corners, all slanting the same way. Join them: the top and the side.</source>
            <extracomment>Page 46: step 2 of 7</extracomment>
            <translation>Appuie sur + et repasse le carré. Trace des lignes vers l’arrière depuis trois coins, toutes penchées pareil. Relie-les : le dessus et le côté.</translation>
        </message>
        <message>
            <source>Draw a ribbon down the middle of the front and back over the top. Add a second ribbon across the top and down the side.</source>
            <extracomment>Page 47: step 3 of 7</extracomment>
            <translation>Dessine un ruban au milieu du devant, qui repart vers l’arrière sur le dessus. Ajoute un deuxième ruban en travers du dessus et le long du côté.</translation>
        </message>
        <message>
            <source>Rub out the middle line with the Eraser. Draw the edge of the lid across the front and the side, a little below the top. Stop at the ribbons.</source>
            <extracomment>Page 48: step 4 of 7</extracomment>
            <translation>Efface la ligne du milieu avec la Gomme. Trace le bord du couvercle sur le devant et le côté, un peu sous le dessus. Arrête-toi aux rubans.</translation>
        </message>
        <message>
            <source>Now the bow, with the Oval tool: a wide oval on each side of the place where the ribbons cross, then a small one in the middle, the knot.</source>
            <extracomment>Page 49: step 5 of 7</extracomment>
            <translation>Maintenant le nœud, avec l’outil Ovale : un large ovale de chaque côté de l’endroit où les rubans se croisent, puis un petit au milieu.</translation>
        </message>
        <message>
            <source>Draw two ribbon ends hanging from the knot, each with a notch. Rub out the lines inside them with the Eraser. Add a fold in each loop.</source>
            <extracomment>Page 50: step 6 of 7</extracomment>
            <translation>Dessine deux bouts de ruban qui pendent du nœud, chacun avec une encoche. Efface les lignes dedans avec la Gomme. Ajoute un pli dans chaque boucle.</translation>
        </message>
        <message>
            <source>Tie a gift tag to the ribbon. Then pick the red for dots on the paper, and the green for little stars. Who is it for?</source>
            <extracomment>Page 51: step 7 of 7</extracomment>
            <translation>Attache une étiquette au ruban. Puis prends le rouge pour des pois sur le papier, et le vert pour de petites étoiles. C’est pour qui ?</translation>
        </message>
        <message>
            <source>the big square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand carré</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le carré</translation>
        </message>
        <message>
            <source>the top and the side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le dessus et le côté</translation>
        </message>
        <message>
            <source>the ribbon</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le ruban</translation>
        </message>
        <message>
            <source>the second ribbon</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le deuxième ruban</translation>
        </message>
        <message>
            <source>the edge of the lid</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord du couvercle</translation>
        </message>
        <message>
            <source>the left oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale de gauche</translation>
        </message>
        <message>
            <source>the right oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale de droite</translation>
        </message>
        <message>
            <source>the knot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nœud du milieu</translation>
        </message>
        <message>
            <source>the left ribbon end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bout de ruban de gauche</translation>
        </message>
        <message>
            <source>the right ribbon end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bout de ruban de droite</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les plis</translation>
        </message>
        <message>
            <source>the gift tag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’étiquette</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pois</translation>
        </message>
        <message>
            <source>the stars</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les étoiles</translation>
        </message>
    </context>
    <context>
        <name>lesson-10</name>
        <message>
            <source>Today you draw a bowl of fruit. Use the Oval tool for a wide, flat oval: the top of the bowl. With the Pen, draw a big curve under it for the bowl.</source>
            <extracomment>Page 52: step 1 of 7</extracomment>
            <translation>Aujourd’hui, tu dessines une coupe de fruits. Avec l’outil Ovale, fais un ovale large et plat : le haut de la coupe. Avec le Stylo, trace une grande courbe dessous pour la coupe.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a second oval just inside the first: the rim. With the Line tool, add a short foot and a line for the table.</source>
            <extracomment>Page 53: step 2 of 7</extracomment>
            <translation>Avec l’outil Ovale, fais un deuxième ovale juste dans le premier : le bord. Avec l’outil Trait, ajoute un petit pied et une ligne pour la table.</translation>
        </message>
        <message>
            <source>Now the fruit, with the Oval tool. Draw a big circle for an orange at the back. For a pear, draw a small oval, then a bigger circle over its bottom.</source>
            <extracomment>Page 54: step 3 of 7</extracomment>
            <translation>Maintenant les fruits, avec l’outil Ovale. Un grand cercle pour une orange au fond. Pour une poire, un petit ovale, puis un plus grand cercle sur son bas.</translation>
        </message>
        <message>
            <source>Add a circle for an apple in front of the orange, on the left. Add a flat oval for a lemon, lying in front of the orange on the right.</source>
            <extracomment>Page 55: step 4 of 7</extracomment>
            <translation>Ajoute un cercle pour une pomme devant l’orange, à gauche. Ajoute un ovale plat pour un citron, couché devant l’orange à droite.</translation>
        </message>
        <message>
            <source>Add a bunch of grapes hanging over the edge of the bowl: lots of small circles with the Oval tool, close together. Give them a stalk.</source>
            <extracomment>Page 56: step 5 of 7</extracomment>
            <translation>Ajoute une grappe de raisin qui pend au bord de la coupe : plein de petits cercles serrés avec l’outil Ovale. Donne-lui une tige.</translation>
        </message>
        <message>
            <source>Give the apple and the pear little stems, and the lemon a point at each end. Pick the green for a leaf on the apple, and the orange for tiny dots on the orange.</source>
            <extracomment>Page 57: step 6 of 7</extracomment>
            <translation>Donne une petite queue à la pomme et à la poire, et une pointe à chaque bout du citron. Prends le vert pour une feuille sur la pomme, et l’orange pour des points sur l’orange.</translation>
        </message>
        <message>
            <source>Pick the black again and press the - button for a few shine marks on the fruit. Last, pick the dark blue for a zigzag round the bowl. Lovely!</source>
            <extracomment>Page 58: step 7 of 7</extracomment>
            <translation>Reprends le noir et appuie sur - pour quelques reflets sur les fruits. Pour finir, prends le bleu foncé pour un zigzag autour de la coupe. Magnifique !</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale plat</translation>
        </message>
        <message>
            <source>the bowl</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la coupe</translation>
        </message>
        <message>
            <source>the rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord</translation>
        </message>
        <message>
            <source>the foot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pied</translation>
        </message>
        <message>
            <source>the table</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la table</translation>
        </message>
        <message>
            <source>the orange</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’orange</translation>
        </message>
        <message>
            <source>the small oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le petit ovale</translation>
        </message>
        <message>
            <source>the bigger circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le plus grand cercle</translation>
        </message>
        <message>
            <source>the apple</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pomme</translation>
        </message>
        <message>
            <source>the lemon</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le citron</translation>
        </message>
        <message>
            <source>the grapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le raisin</translation>
        </message>
        <message>
            <source>the stalk</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tige</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les queues</translation>
        </message>
        <message>
            <source>the points</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pointes</translation>
        </message>
        <message>
            <source>the leaf</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la feuille</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les points</translation>
        </message>
        <message>
            <source>the shine marks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les reflets</translation>
        </message>
        <message>
            <source>the zigzag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le zigzag</translation>
        </message>
    </context>
    <context>
        <name>lesson-11</name>
        <message>
            <source>Today you draw a girl. With a thin pen, draw light guides: an oval for her head, a centre line, a line for her eyes and a tall dress shape.</source>
            <extracomment>Page 59: step 1 of 5</extracomment>
            <translation>Aujourd’hui, tu dessines une fille. Avec un stylo fin, trace des guides légers : un ovale pour la tête, une ligne au milieu, une ligne pour les yeux et une grande forme de robe.</translation>
        </message>
        <message>
            <source>Add thin lines for her arms and legs. Then press the + button: draw her cheeks and chin, and her hair with a fringe and two bunches.</source>
            <extracomment>Page 60: step 2 of 5</extracomment>
            <translation>Ajoute des traits fins pour les bras et les jambes. Puis appuie sur + : dessine ses joues et son menton, et ses cheveux avec une frange et deux couettes.</translation>
        </message>
        <message>
            <source>Draw two short lines for her neck. Add two dark eyes on the eye line, with eyebrows above, a small nose and a happy smile.</source>
            <extracomment>Page 61: step 3 of 5</extracomment>
            <translation>Trace deux petits traits pour le cou. Ajoute deux yeux foncés sur la ligne des yeux, des sourcils au-dessus, un petit nez et un grand sourire.</translation>
        </message>
        <message>
            <source>Rub out the head oval and eye line with the Eraser. Draw her dress, hands with the Oval tool, then her arms, legs and shoes.</source>
            <extracomment>Page 62: step 4 of 5</extracomment>
            <translation>Efface l’ovale de la tête et la ligne des yeux avec la Gomme. Dessine sa robe, ses mains avec l’outil Ovale, puis ses bras, ses jambes et ses chaussures.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add a collar with buttons and a belt. Last, pick the pink: bobbles on her bunches and round cheeks.</source>
            <extracomment>Page 63: step 5 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Ajoute un col avec des boutons et une ceinture. Pour finir, prends le rose : des pompons sur ses couettes et des joues rondes.</translation>
        </message>
        <message>
            <source>the head oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale de la tête</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne des yeux</translation>
        </message>
        <message>
            <source>the dress shape</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la forme de la robe</translation>
        </message>
        <message>
            <source>the arm lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits des bras</translation>
        </message>
        <message>
            <source>the leg lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits des jambes</translation>
        </message>
        <message>
            <source>the chin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le menton</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cheveux</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cou</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les yeux</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nez</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sourire</translation>
        </message>
        <message>
            <source>the dress</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la robe</translation>
        </message>
        <message>
            <source>the hands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les mains</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bras</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les jambes</translation>
        </message>
        <message>
            <source>the collar</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le col</translation>
        </message>
        <message>
            <source>the belt</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ceinture</translation>
        </message>
        <message>
            <source>the bobbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pompons</translation>
        </message>
        <message>
            <source>the cheeks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les joues</translation>
        </message>
    </context>
    <context>
        <name>lesson-12</name>
        <message>
            <source>Today you draw wood: a plank and a log. With a thin pen, draw light guides: a long, flat box with the Line tool, and a tall oval on the right with two lines going back.</source>
            <extracomment>Page 64: step 1 of 5</extracomment>
            <translation>Aujourd’hui, tu dessines du bois : une planche et une bûche. Avec un stylo fin, trace des guides légers : une longue boîte plate avec l’outil Trait, et à droite un grand ovale avec deux lignes vers l’arrière.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the plank with the Line tool. With the Pen, draw the log: its round end, its long sides and a bumpy ring inside the end for the bark.</source>
            <extracomment>Page 65: step 2 of 5</extracomment>
            <translation>Appuie sur +. Repasse la planche avec l’outil Trait. Avec le Stylo, dessine la bûche : son bout rond, ses longs côtés et un anneau bosselé dans le bout pour l’écorce.</translation>
        </message>
        <message>
            <source>Now the rings of the log. Start with a small ring near the middle, then draw bigger rings around it. Let each ring wobble a little, like a real tree.</source>
            <extracomment>Page 66: step 3 of 5</extracomment>
            <translation>Maintenant, les cernes de la bûche. Commence par un petit anneau près du milieu, puis dessine de plus grands anneaux autour. Chaque anneau peut trembler un peu, comme un vrai arbre.</translation>
        </message>
        <message>
            <source>Pick the brown for the grain. With the Oval tool, draw a knot: an oval, a smaller one and a dark middle. Add wavy lines that bend round it like water round a stone.</source>
            <extracomment>Page 67: step 4 of 5</extracomment>
            <translation>Prends le marron pour les veines du bois. Avec l’outil Ovale, dessine un nœud : un ovale, un plus petit et un centre foncé. Ajoute des lignes ondulées qui le contournent comme l’eau autour d’un caillou.</translation>
        </message>
        <message>
            <source>Still in brown, finish with rough bark lines along the log and a crack in its end. Add short curves on the end of the plank and lines along its front.</source>
            <extracomment>Page 68: step 5 of 5</extracomment>
            <translation>Toujours en marron, termine avec des traits d’écorce le long de la bûche et une fente dans son bout. Ajoute de petites courbes au bout de la planche et des lignes sur le devant.</translation>
        </message>
        <message>
            <source>the flat box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte plate</translation>
        </message>
        <message>
            <source>the tall oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand ovale</translation>
        </message>
        <message>
            <source>the two lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les deux lignes</translation>
        </message>
        <message>
            <source>the plank</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la planche</translation>
        </message>
        <message>
            <source>the round end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bout rond</translation>
        </message>
        <message>
            <source>the long sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les longs côtés</translation>
        </message>
        <message>
            <source>the bark</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’écorce</translation>
        </message>
        <message>
            <source>the rings</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cernes</translation>
        </message>
        <message>
            <source>the knot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nœud</translation>
        </message>
        <message>
            <source>the wavy lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes ondulées</translation>
        </message>
        <message>
            <source>the bark lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits d’écorce</translation>
        </message>
        <message>
            <source>the crack</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la fente</translation>
        </message>
        <message>
            <source>the short curves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petites courbes</translation>
        </message>
        <message>
            <source>the front lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes du devant</translation>
        </message>
    </context>
    <context>
        <name>lesson-13</name>
        <message>
            <source>Today: a window. With a thin pen, draw light guides: a tall box with a cross, a rod line above it and a sill line below.</source>
            <extracomment>Page 69: step 1 of 5</extracomment>
            <translation>Aujourd’hui : une fenêtre. Avec un stylo fin, trace des guides légers : une boîte haute avec une croix, une ligne au-dessus pour la tringle et une ligne en dessous pour le rebord.</translation>
        </message>
        <message>
            <source>Press the + button. Use the Oval tool for a ball at each end of the rod line. Draw the rod and two curtains, pulled in at the middle.</source>
            <extracomment>Page 70: step 2 of 5</extracomment>
            <translation>Appuie sur +. Avec l’outil Ovale, fais une boule à chaque bout de la ligne de la tringle. Dessine la tringle et deux rideaux, resserrés au milieu.</translation>
        </message>
        <message>
            <source>Between the curtains, go over the frame, the glass with a bar down and across, and the sill. Stop each line at the curtains.</source>
            <extracomment>Page 71: step 3 of 5</extracomment>
            <translation>Entre les rideaux, repasse le cadre, la vitre avec une barre en long et en large, et le rebord. Arrête chaque ligne aux rideaux.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Tie each curtain with a band, and draw long folds above and below it. Add a sun and a cloud outside.</source>
            <extracomment>Page 72: step 4 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Attache chaque rideau avec une embrasse, et dessine de longs plis au-dessus et en dessous. Ajoute un soleil et un nuage dehors.</translation>
        </message>
        <message>
            <source>Draw a pot on the sill and rub out the lines inside it with the Eraser. Pick the green for stems and leaves, the red for Oval tool flowers.</source>
            <extracomment>Page 73: step 5 of 5</extracomment>
            <translation>Dessine un pot sur le rebord et efface les lignes dedans avec la Gomme. Prends le vert pour les tiges et les feuilles, le rouge pour des fleurs à l’outil Ovale.</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte haute</translation>
        </message>
        <message>
            <source>the cross</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la croix</translation>
        </message>
        <message>
            <source>the rod line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne de la tringle</translation>
        </message>
        <message>
            <source>the sill line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du rebord</translation>
        </message>
        <message>
            <source>the balls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les boules</translation>
        </message>
        <message>
            <source>the rod</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tringle</translation>
        </message>
        <message>
            <source>the curtains</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rideaux</translation>
        </message>
        <message>
            <source>the frame</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cadre</translation>
        </message>
        <message>
            <source>the glass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la vitre</translation>
        </message>
        <message>
            <source>the sill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le rebord</translation>
        </message>
        <message>
            <source>the bands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les embrasses</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les plis</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le soleil</translation>
        </message>
        <message>
            <source>the cloud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nuage</translation>
        </message>
        <message>
            <source>the pot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pot</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les tiges</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les fleurs</translation>
        </message>
    </context>
    <context>
        <name>lesson-14</name>
        <message>
            <source>Today you draw a fish. With a thin pen, draw light guides: a long oval for the body, a line through its middle and a triangle at the back for the tail.</source>
            <extracomment>Page 74: step 1 of 5</extracomment>
            <translation>Aujourd’hui, tu dessines un poisson. Avec un stylo fin, trace des guides légers : un long ovale pour le corps, une ligne au milieu et un triangle à l’arrière pour la queue.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the body with the Pen: round at the front and narrow at the back. Add a big tail with a notch in the middle.</source>
            <extracomment>Page 75: step 2 of 5</extracomment>
            <translation>Appuie sur +. Dessine le corps avec le Stylo : rond devant et fin derrière. Ajoute une grande queue avec une encoche au milieu.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Now the fins: a big fin on the back, two small ones underneath and one on the side, just behind the head.</source>
            <extracomment>Page 76: step 3 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Maintenant les nageoires : une grande sur le dos, deux petites dessous et une sur le côté, juste derrière la tête.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a big round eye with a dark middle. Draw a small mouth at the front. Add a curved line for the gill.</source>
            <extracomment>Page 77: step 4 of 5</extracomment>
            <translation>Avec l’outil Ovale, fais un gros œil rond au centre foncé. Dessine une petite bouche devant. Ajoute une ligne courbe pour l’ouïe.</translation>
        </message>
        <message>
            <source>Make it a goldfish: pick the orange for rows of little curved scales and thin lines on the fins and the tail. Pick the light blue for bubbles near the mouth.</source>
            <extracomment>Page 78: step 5 of 5</extracomment>
            <translation>Fais-en un poisson rouge : prends l’orange pour des rangées de petites écailles et des traits fins sur les nageoires et la queue. Prends le bleu clair pour des bulles près de la bouche.</translation>
        </message>
        <message>
            <source>the long oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le long ovale</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le triangle</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le corps</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la queue</translation>
        </message>
        <message>
            <source>the big fin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la grande nageoire</translation>
        </message>
        <message>
            <source>the small fins</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petites nageoires</translation>
        </message>
        <message>
            <source>the side fin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la nageoire du côté</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’œil</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la bouche</translation>
        </message>
        <message>
            <source>the gill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ouïe</translation>
        </message>
        <message>
            <source>the scales</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les écailles</translation>
        </message>
        <message>
            <source>the thin lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits fins</translation>
        </message>
        <message>
            <source>the bubbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bulles</translation>
        </message>
    </context>
    <context>
        <name>lesson-15</name>
        <message>
            <source>Today you draw a kite. With a thin pen and the Line tool, draw a long, leaning guide line. Cross it near the top with a shorter line.</source>
            <extracomment>Page 79: step 1 of 6</extracomment>
            <translation>Aujourd’hui, tu dessines un cerf-volant. Avec un stylo fin et l’outil Trait, trace une longue ligne guide penchée. Croise-la près du haut avec une ligne plus courte.</translation>
        </message>
        <message>
            <source>Press the + button. Join the four ends of the lines with the Line tool. Now you have the diamond shape of the kite.</source>
            <extracomment>Page 80: step 2 of 6</extracomment>
            <translation>Appuie sur +. Relie les quatre bouts des lignes avec l’outil Trait. Tu as maintenant la forme en losange du cerf-volant.</translation>
        </message>
        <message>
            <source>Draw the two sticks of the kite, each with two lines close together. Put a dark knot where they cross.</source>
            <extracomment>Page 81: step 3 of 6</extracomment>
            <translation>Dessine les deux baguettes du cerf-volant, chacune avec deux lignes très proches. Mets un nœud foncé là où elles se croisent.</translation>
        </message>
        <message>
            <source>Rub out the guide lines with the Eraser. Switch to the Pen. Draw a long, wavy tail that hangs from the bottom point of the kite.</source>
            <extracomment>Page 82: step 4 of 6</extracomment>
            <translation>Efface les lignes guides avec la Gomme. Prends le Stylo. Dessine une longue queue ondulée qui pend de la pointe du bas.</translation>
        </message>
        <message>
            <source>Pick the red from the colour strip. Tie three bows on the tail: each is two small triangles, one on each side, touching at their points.</source>
            <extracomment>Page 83: step 5 of 6</extracomment>
            <translation>Prends le rouge dans la barre de couleurs. Attache trois nœuds sur la queue : chacun, ce sont deux petits triangles, un de chaque côté, qui se touchent par la pointe.</translation>
        </message>
        <message>
            <source>In black, draw the string to the bottom right corner, clouds and wind lines. Last, pick the orange for stripes in two parts of the kite.</source>
            <extracomment>Page 84: step 6 of 6</extracomment>
            <translation>En noir, dessine la ficelle jusqu’au coin en bas à droite, des nuages et des traits de vent. Pour finir, prends l’orange pour des rayures dans deux parties du cerf-volant.</translation>
        </message>
        <message>
            <source>the long line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la longue ligne</translation>
        </message>
        <message>
            <source>the shorter line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne plus courte</translation>
        </message>
        <message>
            <source>the diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le losange</translation>
        </message>
        <message>
            <source>the long stick</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la longue baguette</translation>
        </message>
        <message>
            <source>the short stick</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la baguette courte</translation>
        </message>
        <message>
            <source>the knot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nœud</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la queue</translation>
        </message>
        <message>
            <source>the bows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les nœuds de la queue</translation>
        </message>
        <message>
            <source>the string</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ficelle</translation>
        </message>
        <message>
            <source>the clouds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les nuages</translation>
        </message>
        <message>
            <source>the wind lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits de vent</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rayures</translation>
        </message>
    </context>
    <context>
        <name>lesson-16</name>
        <message>
            <source>Today you draw a dragon. With a thin pen, draw light guides: a circle for the head, a big oval for the body, a line for the neck and a long curve for the tail.</source>
            <extracomment>Page 85: step 1 of 6</extracomment>
            <translation>Aujourd’hui, tu dessines un dragon. Avec un stylo fin, trace des guides légers : un cercle pour la tête, un grand ovale pour le corps, une ligne pour le cou et une longue courbe pour la queue.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the head with the Pen: a round top and a long snout in front. Add a thick neck with two curved lines down to the body.</source>
            <extracomment>Page 86: step 2 of 6</extracomment>
            <translation>Appuie sur +. Dessine la tête avec le Stylo : le haut tout rond et un long museau devant. Ajoute un cou épais avec deux lignes courbes qui descendent jusqu’au corps.</translation>
        </message>
        <message>
            <source>Draw the round back and the belly over the big oval. Let the tail get thinner along its curve, and give it a pointed tip, like an arrow.</source>
            <extracomment>Page 87: step 3 of 6</extracomment>
            <translation>Dessine le dos tout rond et le ventre sur le grand ovale. La queue devient plus fine le long de sa courbe : donne-lui un bout pointu, comme une flèche.</translation>
        </message>
        <message>
            <source>Draw a big back leg and a front leg: round at the top, thin at the ankle, with a long clawed foot. Rub out the belly inside them with the Eraser. Add two far legs, bent the same way.</source>
            <extracomment>Page 88: step 4 of 6</extracomment>
            <translation>Dessine une grande patte arrière et une patte avant : rondes en haut, fines à la cheville, avec un long pied griffu. Efface le ventre dedans avec la Gomme. Ajoute deux pattes du fond, pliées pareil.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw spikes along the back and tail, stripes under the neck, a big wing with a wavy edge and two bones, and two horns.</source>
            <extracomment>Page 89: step 5 of 6</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine des piques sur le dos et la queue, des rayures sous le cou, une grande aile au bord ondulé avec deux os, et deux cornes.</translation>
        </message>
        <message>
            <source>Finish the face: a round eye with a brow, a nostril and a smile. Add a puff of smoke from the nose. Your dragon is done!</source>
            <extracomment>Page 90: step 6 of 6</extracomment>
            <translation>Finis la tête : un œil rond avec un sourcil, une narine et un sourire. Ajoute un petit nuage de fumée qui sort du nez. Ton dragon est fini !</translation>
        </message>
        <message>
            <source>the head circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cercle de la tête</translation>
        </message>
        <message>
            <source>the body oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale du corps</translation>
        </message>
        <message>
            <source>the neck line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du cou</translation>
        </message>
        <message>
            <source>the tail curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la courbe de la queue</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tête</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cou</translation>
        </message>
        <message>
            <source>the back and the belly</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le dos et le ventre</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la queue</translation>
        </message>
        <message>
            <source>the tip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bout pointu</translation>
        </message>
        <message>
            <source>the far legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pattes du fond</translation>
        </message>
        <message>
            <source>the back leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la patte arrière</translation>
        </message>
        <message>
            <source>the front leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la patte avant</translation>
        </message>
        <message>
            <source>the spikes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les piques</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rayures</translation>
        </message>
        <message>
            <source>the wing</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’aile</translation>
        </message>
        <message>
            <source>the horns</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cornes</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’œil</translation>
        </message>
        <message>
            <source>the nostril</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la narine</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sourire</translation>
        </message>
        <message>
            <source>the puff of smoke</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nuage de fumée</translation>
        </message>
    </context>
    <context>
        <name>lesson-17</name>
        <message>
            <source>Today you draw a cat. With a thin pen, draw light guides: a circle for the head, a big oval for the body and a line down the middle.</source>
            <extracomment>Page 91: step 1 of 5</extracomment>
            <translation>Aujourd’hui, tu dessines un chat. Avec un stylo fin, trace des guides légers : un cercle pour la tête, un grand ovale pour le corps et une ligne qui descend au milieu.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw two pointed ears on top of the circle and fluffy, zigzag cheeks at the sides.</source>
            <extracomment>Page 92: step 2 of 5</extracomment>
            <translation>Appuie sur +. Avec le Stylo, dessine deux oreilles pointues en haut du cercle et, sur les côtés, des joues toutes douces en zigzag.</translation>
        </message>
        <message>
            <source>Oval tool: four flat paws at the bottom. Pen: the body round the big oval, two front legs and a round hip on each side.</source>
            <extracomment>Page 93: step 3 of 5</extracomment>
            <translation>Outil Ovale : quatre pattes plates en bas. Stylo : le corps autour du grand ovale, deux pattes avant et une hanche ronde de chaque côté.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw eyes with tall pupils, a nose, a &quot;w&quot; mouth and whiskers, and a long tail curling up.</source>
            <extracomment>Page 94: step 4 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine des yeux aux pupilles hautes, un nez, une bouche en « w », des moustaches et une longue queue qui s’enroule vers le haut.</translation>
        </message>
        <message>
            <source>Press the - button for lines inside the ears, a zigzag at the chest and toes. Last, pick the orange for stripes on the head, body and tail.</source>
            <extracomment>Page 95: step 5 of 5</extracomment>
            <translation>Appuie sur - pour des traits dans les oreilles, un zigzag sur la poitrine et les doigts. Pour finir, prends l’orange pour des rayures sur la tête, le corps et la queue.</translation>
        </message>
        <message>
            <source>the head circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cercle de la tête</translation>
        </message>
        <message>
            <source>the body oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale du corps</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les oreilles</translation>
        </message>
        <message>
            <source>the cheeks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les joues</translation>
        </message>
        <message>
            <source>the paws</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pattes</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le corps</translation>
        </message>
        <message>
            <source>the front legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pattes avant</translation>
        </message>
        <message>
            <source>the hips</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les hanches</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les yeux</translation>
        </message>
        <message>
            <source>the nose and mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nez et la bouche</translation>
        </message>
        <message>
            <source>the whiskers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les moustaches</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la queue</translation>
        </message>
        <message>
            <source>the lines inside the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits dans les oreilles</translation>
        </message>
        <message>
            <source>the zigzag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le zigzag</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les doigts</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rayures</translation>
        </message>
    </context>
    <context>
        <name>lesson-18</name>
        <message>
            <source>Today: ice cubes. With a thin pen and the Line tool, draw light guides: a box with a slanted top and side, a cube with a corner towards you, and a small cube in front.</source>
            <extracomment>Page 96: step 1 of 5</extracomment>
            <translation>Aujourd’hui : des glaçons. Avec un stylo fin et l’outil Trait, trace des guides légers : une boîte au dessus et au côté penchés, un cube avec un coin vers toi et un petit cube devant.</translation>
        </message>
        <message>
            <source>Press the + button and go over the small cube with the Pen. Make its corners a little round, because ice melts at the edges. Draw the three lines that meet at its front corner.</source>
            <extracomment>Page 97: step 2 of 5</extracomment>
            <translation>Appuie sur + et repasse le petit cube au Stylo. Arrondis un peu ses coins, car la glace fond sur les bords. Trace les trois lignes qui se rejoignent à son coin de devant.</translation>
        </message>
        <message>
            <source>Draw the other cube and the box the same way. The small cube is in front: stop the lines where they meet it. Add a wavy puddle under them.</source>
            <extracomment>Page 98: step 3 of 5</extracomment>
            <translation>Dessine l’autre cube et la boîte de la même façon. Le petit cube est devant : arrête les lignes là où elles le touchent. Ajoute une flaque ondulée en dessous.</translation>
        </message>
        <message>
            <source>Now make them look like ice. Pick the light blue and press the - button: a smaller shape inside each top, a few zigzag cracks and some tiny bubbles.</source>
            <extracomment>Page 99: step 4 of 5</extracomment>
            <translation>Maintenant, fais-les ressembler à de la glace. Prends le bleu clair et appuie sur - : une forme plus petite dans chaque dessus, quelques fissures en zigzag et de toutes petites bulles.</translation>
        </message>
        <message>
            <source>Still in light blue, finish with short shiny lines on the cubes, a few lines of water in the puddle, a drip and some little sparkles.</source>
            <extracomment>Page 100: step 5 of 5</extracomment>
            <translation>Toujours en bleu clair, finis avec de petits traits brillants sur les cubes, quelques lignes d’eau dans la flaque, une goutte et de petites étincelles.</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte</translation>
        </message>
        <message>
            <source>the cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cube</translation>
        </message>
        <message>
            <source>the small cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le petit cube</translation>
        </message>
        <message>
            <source>the three lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les trois lignes</translation>
        </message>
        <message>
            <source>the other cube</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’autre cube</translation>
        </message>
        <message>
            <source>the puddle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la flaque</translation>
        </message>
        <message>
            <source>the smaller shapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les formes plus petites</translation>
        </message>
        <message>
            <source>the cracks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les fissures</translation>
        </message>
        <message>
            <source>the bubbles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bulles</translation>
        </message>
        <message>
            <source>the shiny lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits brillants</translation>
        </message>
        <message>
            <source>the water</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’eau</translation>
        </message>
        <message>
            <source>the drip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la goutte</translation>
        </message>
        <message>
            <source>the sparkles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les étincelles</translation>
        </message>
    </context>
    <context>
        <name>lesson-19</name>
        <message>
            <source>Today: a basket. With a thin pen, draw light guides: a wide, flat oval for the top, sides down to a narrower bottom and a tall arch above.</source>
            <extracomment>Page 101: step 1 of 5</extracomment>
            <translation>Aujourd’hui : un panier. Avec un stylo fin, trace des guides légers : un ovale large et plat pour le haut, des côtés qui descendent vers un fond plus étroit et une grande arche au-dessus.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the oval with the Oval tool, then a smaller one inside: the rim. Use the Pen for round sides.</source>
            <extracomment>Page 102: step 2 of 5</extracomment>
            <translation>Appuie sur +. Repasse l’ovale avec l’outil Ovale, puis fais-en un plus petit dedans : c’est le bord. Prends le Stylo pour des côtés arrondis.</translation>
        </message>
        <message>
            <source>Draw the handle: two arches from the rim. Add three round apples, then rub out the guides and the rim inside the apples with the Eraser.</source>
            <extracomment>Page 103: step 3 of 5</extracomment>
            <translation>Dessine l’anse : deux arches qui partent du bord. Ajoute trois pommes rondes, puis efface les guides et le bord dans les pommes avec la Gomme.</translation>
        </message>
        <message>
            <source>Now the weave, in brown: curved rows across the basket, short upright strokes in each row, and slanted lines round the rim.</source>
            <extracomment>Page 104: step 4 of 5</extracomment>
            <translation>Maintenant le tressage, en marron : des rangées courbes sur tout le panier, de petits traits debout dans chaque rangée et des traits penchés autour du bord.</translation>
        </message>
        <message>
            <source>Pick the black again: slanted lines along the handle, a stem and a shine on each apple. Last, pick the green for a leaf on each.</source>
            <extracomment>Page 105: step 5 of 5</extracomment>
            <translation>Reprends le noir : des traits penchés le long de l’anse, une queue et un reflet sur chaque pomme. Pour finir, prends le vert pour une feuille sur chacune.</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale plat</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les côtés</translation>
        </message>
        <message>
            <source>the tall arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la grande arche</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale</translation>
        </message>
        <message>
            <source>the rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord</translation>
        </message>
        <message>
            <source>the round sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les côtés arrondis</translation>
        </message>
        <message>
            <source>the handle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’anse</translation>
        </message>
        <message>
            <source>the apples</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pommes</translation>
        </message>
        <message>
            <source>the rows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rangées</translation>
        </message>
        <message>
            <source>the upright strokes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits debout</translation>
        </message>
        <message>
            <source>the slanted lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits penchés</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les queues</translation>
        </message>
        <message>
            <source>the shine</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le reflet</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les feuilles</translation>
        </message>
    </context>
    <context>
        <name>lesson-20</name>
        <message>
            <source>Today: a hedgehog. With a thin pen, draw light guides: a big dome for the body, and a long triangle on the left for the snout. Add the ground with the Line tool.</source>
            <extracomment>Page 106: step 1 of 6</extracomment>
            <translation>Aujourd’hui : un hérisson. Avec un stylo fin, trace des guides légers : un grand dôme pour le corps et un long triangle à gauche pour le museau. Trace le sol avec l’outil Trait.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw the face: a long, pointed snout and a round chin. Draw a curved line where the spikes begin, and the soft belly along the bottom.</source>
            <extracomment>Page 107: step 2 of 6</extracomment>
            <translation>Appuie sur +. Avec le Stylo, dessine la tête : un long museau pointu et un menton rond. Trace une ligne courbe là où commencent les piquants, et le ventre tout doux en bas.</translation>
        </message>
        <message>
            <source>Use the Oval tool for an apple on its back. Then draw a zigzag of spikes over the body, from the face to the tail. Stop at the apple.</source>
            <extracomment>Page 108: step 3 of 6</extracomment>
            <translation>Avec l’outil Ovale, fais une pomme sur son dos. Puis dessine un zigzag de piquants sur le corps, de la tête jusqu’à la queue. Arrête-toi à la pomme.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add a small round ear and a dark eye. Colour a dark nose at the tip with the Pen. Draw four little feet.</source>
            <extracomment>Page 109: step 4 of 6</extracomment>
            <translation>Efface les guides avec la Gomme. Ajoute une petite oreille ronde et un œil foncé. Colorie un nez foncé au bout avec le Stylo. Dessine quatre petits pieds.</translation>
        </message>
        <message>
            <source>Press the - button. Fill the back with rows of short spikes: quick lines that point up and back. Give the apple a stem and a shine.</source>
            <extracomment>Page 110: step 5 of 6</extracomment>
            <translation>Appuie sur -. Remplis le dos de rangées de petits piquants : des traits rapides vers le haut et l’arrière. Donne à la pomme une queue et un reflet.</translation>
        </message>
        <message>
            <source>Finish with a little smile and a few whiskers. Pick the green for tufts of grass and a leaf on the apple.</source>
            <extracomment>Page 111: step 6 of 6</extracomment>
            <translation>Termine par un petit sourire et quelques moustaches. Prends le vert pour des touffes d’herbe et une feuille sur la pomme.</translation>
        </message>
        <message>
            <source>the dome</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le dôme</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le triangle</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sol</translation>
        </message>
        <message>
            <source>the snout</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le museau</translation>
        </message>
        <message>
            <source>the curved line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne courbe</translation>
        </message>
        <message>
            <source>the belly</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le ventre</translation>
        </message>
        <message>
            <source>the apple</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pomme</translation>
        </message>
        <message>
            <source>the zigzag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le zigzag</translation>
        </message>
        <message>
            <source>the ear</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’oreille</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’œil</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nez</translation>
        </message>
        <message>
            <source>the feet</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pieds</translation>
        </message>
        <message>
            <source>the spikes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les piquants</translation>
        </message>
        <message>
            <source>the stem and the shine</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la queue et le reflet</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sourire</translation>
        </message>
        <message>
            <source>the whiskers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les moustaches</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’herbe</translation>
        </message>
        <message>
            <source>the leaf</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la feuille</translation>
        </message>
    </context>
    <context>
        <name>lesson-21</name>
        <message>
            <source>Today you draw a house. With a thin pen and the Line tool, draw light guides: a box with a triangle on top, the end of the house, and a long box beside it.</source>
            <extracomment>Page 112: step 1 of 7</extracomment>
            <translation>Aujourd’hui, tu dessines une maison. Avec un stylo fin et l’outil Trait, trace des guides légers : une boîte avec un triangle dessus, le bout de la maison, et une longue boîte à côté.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the walls with the Line tool. Then draw a long ground line under the house.</source>
            <extracomment>Page 113: step 2 of 7</extracomment>
            <translation>Appuie sur +. Repasse les murs avec l’outil Trait. Puis trace une longue ligne de sol sous la maison.</translation>
        </message>
        <message>
            <source>Now the roof. Draw two slanting lines over the triangle and a second line just inside. Then draw the long top line to the right and the edge of the roof.</source>
            <extracomment>Page 114: step 3 of 7</extracomment>
            <translation>Maintenant le toit. Trace deux lignes penchées sur le triangle et une deuxième ligne juste dedans. Puis trace la longue ligne du haut vers la droite et le bord du toit.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add a chimney on the roof and rub out the roof line inside it. Draw the door with a round top, a handle and a step.</source>
            <extracomment>Page 115: step 4 of 7</extracomment>
            <translation>Efface les guides avec la Gomme. Ajoute une cheminée sur le toit et efface la ligne du toit dedans. Dessine la porte au haut arrondi, une poignée et une marche.</translation>
        </message>
        <message>
            <source>Draw the windows with the Line tool, with a cross in each. Use the Oval tool for the little round window under the roof.</source>
            <extracomment>Page 116: step 5 of 7</extracomment>
            <translation>Dessine les fenêtres avec l’outil Trait, avec une croix dans chacune. Prends l’outil Ovale pour la petite fenêtre ronde sous le toit.</translation>
        </message>
        <message>
            <source>Add a sill under each window and a band round the chimney. Pick the red for a few lines across the roof, the tiles, and the green for a leafy bush at each corner.</source>
            <extracomment>Page 117: step 6 of 7</extracomment>
            <translation>Ajoute un rebord sous chaque fenêtre et une bande autour de la cheminée. Prends le rouge pour des lignes sur le toit, les tuiles, et le vert pour un buisson à chaque coin.</translation>
        </message>
        <message>
            <source>Pick the black again for a path to the door and a curl of smoke. Last, pick the green for tufts of grass. Your house is done!</source>
            <extracomment>Page 118: step 7 of 7</extracomment>
            <translation>Reprends le noir pour un chemin jusqu’à la porte et une boucle de fumée. Pour finir, prends le vert pour des touffes d’herbe. Ta maison est finie !</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le triangle</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la longue boîte</translation>
        </message>
        <message>
            <source>the walls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les murs</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne de sol</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes penchées</translation>
        </message>
        <message>
            <source>the second line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la deuxième ligne</translation>
        </message>
        <message>
            <source>the top line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du haut</translation>
        </message>
        <message>
            <source>the edge of the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord du toit</translation>
        </message>
        <message>
            <source>the chimney</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la cheminée</translation>
        </message>
        <message>
            <source>the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la porte</translation>
        </message>
        <message>
            <source>the step</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la marche</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les fenêtres</translation>
        </message>
        <message>
            <source>the round window</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la fenêtre ronde</translation>
        </message>
        <message>
            <source>the sills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rebords</translation>
        </message>
        <message>
            <source>the band</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la bande</translation>
        </message>
        <message>
            <source>the tiles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les tuiles</translation>
        </message>
        <message>
            <source>the bushes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les buissons</translation>
        </message>
        <message>
            <source>the path</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le chemin</translation>
        </message>
        <message>
            <source>the smoke</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la fumée</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’herbe</translation>
        </message>
    </context>
    <context>
        <name>lesson-22</name>
        <message>
            <source>Today: a skateboard. With a thin pen, draw light guides: a long box, a line down its middle and two lines across it for the wheels.</source>
            <extracomment>Page 119: step 1 of 5</extracomment>
            <translation>Aujourd’hui, un skateboard. Avec un stylo fin, trace des guides légers : une longue boîte, une ligne en son milieu et deux lignes en travers pour les roues.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the board inside the box with the Pen. Keep the long sides straight and round off both ends.</source>
            <extracomment>Page 120: step 2 of 5</extracomment>
            <translation>Appuie sur +. Dessine la planche dans la boîte avec le Stylo. Garde les grands côtés bien droits et arrondis les deux bouts.</translation>
        </message>
        <message>
            <source>Add the wheels at the marks: a small rounded block sticking out on each side of the board. Then rub out the guides with the Eraser.</source>
            <extracomment>Page 121: step 3 of 5</extracomment>
            <translation>Ajoute les roues aux repères : un petit bloc arrondi qui dépasse de chaque côté de la planche. Puis efface les guides avec la Gomme.</translation>
        </message>
        <message>
            <source>Draw a line inside the edge and a curve near each end. Pick the orange: an Oval tool circle in the middle, with a star in it.</source>
            <extracomment>Page 122: step 4 of 5</extracomment>
            <translation>Trace une ligne le long du bord, à l’intérieur, et une courbe près de chaque bout. Prends l’orange : un rond avec l’outil Ovale au milieu, et une étoile dedans.</translation>
        </message>
        <message>
            <source>Pick the black again for four dots, the bolts, at each pair of wheels, and a line in each wheel. Your skateboard is ready!</source>
            <extracomment>Page 123: step 5 of 5</extracomment>
            <translation>Reprends le noir pour quatre points, les vis, à chaque paire de roues, et un trait dans chaque roue. Ton skateboard est prêt !</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la longue boîte</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the wheel lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes des roues</translation>
        </message>
        <message>
            <source>the board</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la planche</translation>
        </message>
        <message>
            <source>the wheels</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les roues</translation>
        </message>
        <message>
            <source>the line inside the edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne le long du bord</translation>
        </message>
        <message>
            <source>the curves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les courbes</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le rond</translation>
        </message>
        <message>
            <source>the star</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’étoile</translation>
        </message>
        <message>
            <source>the bolts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les vis</translation>
        </message>
        <message>
            <source>the lines in the wheels</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits dans les roues</translation>
        </message>
    </context>
    <context>
        <name>lesson-23</name>
        <message>
            <source>Today: a bird. With a thin pen, draw light guides: a wide oval for the body, a circle above its right end for the head, a long line for the branch and a short one for the tail.</source>
            <extracomment>Page 124: step 1 of 5</extracomment>
            <translation>Aujourd’hui, un oiseau. Avec un stylo fin, trace des guides légers : un large ovale pour le corps, un rond au-dessus de son bout droit pour la tête, une longue ligne pour la branche et une courte pour la queue.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the outline around the shapes with the Pen: a round head, a soft belly and a long tail. Add a pointed beak.</source>
            <extracomment>Page 125: step 2 of 5</extracomment>
            <translation>Appuie sur +. Avec le Stylo, fais le contour autour des formes : une tête ronde, un ventre tout doux et une longue queue. Ajoute un bec pointu.</translation>
        </message>
        <message>
            <source>Add the wing, a long leaf shape on the body, and a dark eye with a tiny white spot. Draw the branch under the bird.</source>
            <extracomment>Page 126: step 3 of 5</extracomment>
            <translation>Ajoute l’aile, une longue forme de feuille sur le corps, et un œil foncé avec un tout petit point blanc. Dessine la branche sous l’oiseau.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw two short legs down to the branch, with toes curling over it. Pick the green for a twig with two leaves.</source>
            <extracomment>Page 127: step 4 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine deux pattes courtes jusqu’à la branche, avec des doigts qui s’enroulent autour. Prends le vert pour une brindille avec deux feuilles.</translation>
        </message>
        <message>
            <source>Pick the dark blue for feather lines on the wing and tail, and little curves on the chest. Last, in black, a line on the beak and marks of bark on the branch.</source>
            <extracomment>Page 128: step 5 of 5</extracomment>
            <translation>Prends le bleu foncé pour des plumes sur l’aile et la queue, et des petites courbes sur la poitrine. Pour finir, en noir, un trait sur le bec et l’écorce de la branche.</translation>
        </message>
        <message>
            <source>the wide oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le large ovale</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le rond</translation>
        </message>
        <message>
            <source>the long line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la longue ligne</translation>
        </message>
        <message>
            <source>the short line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne courte</translation>
        </message>
        <message>
            <source>the outline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le contour</translation>
        </message>
        <message>
            <source>the beak</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bec</translation>
        </message>
        <message>
            <source>the wing</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’aile</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’œil</translation>
        </message>
        <message>
            <source>the branch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la branche</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pattes</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les doigts</translation>
        </message>
        <message>
            <source>the twig</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la brindille</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les feuilles</translation>
        </message>
        <message>
            <source>the feather lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les plumes</translation>
        </message>
        <message>
            <source>the curves on the chest</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les courbes sur la poitrine</translation>
        </message>
        <message>
            <source>the line on the beak</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le trait sur le bec</translation>
        </message>
        <message>
            <source>the bark</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’écorce</translation>
        </message>
    </context>
    <context>
        <name>lesson-24</name>
        <message>
            <source>Today: a car. Use the Oval tool for two wheels and a sun. With a thin pen, draw light guides: a long box on the wheels, a round roof on top.</source>
            <extracomment>Page 129: step 1 of 5</extracomment>
            <translation>Aujourd’hui, une voiture. Avec l’outil Ovale, fais deux roues et un soleil. Avec un stylo fin, trace des guides légers : une longue boîte sur les roues, un toit rond dessus.</translation>
        </message>
        <message>
            <source>Press the + button. Go round the shapes with the Pen: a round roof, a short bonnet and arches over the wheels. Add a cloud in the sky.</source>
            <extracomment>Page 130: step 2 of 5</extracomment>
            <translation>Appuie sur +. Repasse autour des formes avec le Stylo : un toit rond, un capot court et des arches au-dessus des roues. Ajoute un nuage dans le ciel.</translation>
        </message>
        <message>
            <source>Oval tool: a small circle with a dark dot in each wheel. Line tool: the road, with stripes on it. Pen: rays round the sun.</source>
            <extracomment>Page 131: step 3 of 5</extracomment>
            <translation>Outil Ovale : un petit rond avec un point foncé dans chaque roue. Outil Trait : la route, avec des bandes. Stylo : des rayons autour du soleil.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw two windows under the roof and the door below the big one, with a small handle.</source>
            <extracomment>Page 132: step 4 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine deux fenêtres sous le toit et la portière sous la grande, avec une petite poignée.</translation>
        </message>
        <message>
            <source>Add the bumpers and a line along the side. Last, colour in the lights: the front one orange, the back one red.</source>
            <extracomment>Page 133: step 5 of 5</extracomment>
            <translation>Ajoute les pare-chocs et une ligne le long du côté. Pour finir, colorie les phares : celui de devant en orange, celui de derrière en rouge.</translation>
        </message>
        <message>
            <source>the wheels</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les roues</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le soleil</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la longue boîte</translation>
        </message>
        <message>
            <source>the round roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le toit rond</translation>
        </message>
        <message>
            <source>the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le toit</translation>
        </message>
        <message>
            <source>the cloud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nuage</translation>
        </message>
        <message>
            <source>the small circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petits ronds</translation>
        </message>
        <message>
            <source>the road</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la route</translation>
        </message>
        <message>
            <source>the rays</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rayons</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les fenêtres</translation>
        </message>
        <message>
            <source>the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la portière</translation>
        </message>
        <message>
            <source>the handle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la poignée</translation>
        </message>
        <message>
            <source>the bumpers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pare-chocs</translation>
        </message>
        <message>
            <source>the line along the side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne sur le côté</translation>
        </message>
        <message>
            <source>the front light</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le phare avant</translation>
        </message>
        <message>
            <source>the back light</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le feu arrière</translation>
        </message>
    </context>
    <context>
        <name>lesson-25</name>
        <message>
            <source>Today: a boy. With a thin pen, draw light guides: a circle for the head, a centre line, a small box for the body, and stick lines for the arms and legs. One arm waves.</source>
            <extracomment>Page 134: step 1 of 5</extracomment>
            <translation>Aujourd’hui, un garçon. Avec un stylo fin, trace des guides légers : un rond pour la tête, une ligne au milieu, une petite boîte pour le corps et des traits pour les bras et les jambes. Un bras fait coucou.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the face round the circle with the Pen, two ears and spiky hair. Add two dark eyes with eyebrows.</source>
            <extracomment>Page 135: step 2 of 5</extracomment>
            <translation>Appuie sur +. Avec le Stylo, dessine le visage autour du rond, deux oreilles et des cheveux en pics. Ajoute deux yeux foncés avec des sourcils.</translation>
        </message>
        <message>
            <source>Draw a short neck and his T-shirt, with one sleeve up and a stripe across. Add round hands with the Oval tool, then the arms.</source>
            <extracomment>Page 136: step 3 of 5</extracomment>
            <translation>Dessine un cou court et son tee-shirt, avec une manche levée et une rayure en travers. Fais des mains rondes avec l’outil Ovale, puis les bras.</translation>
        </message>
        <message>
            <source>Now the shorts, and the legs down to two big shoes. Use the Oval tool for a ball right by his foot. Draw the ground with the Line tool.</source>
            <extracomment>Page 137: step 4 of 5</extracomment>
            <translation>Maintenant le short, et les jambes jusqu’à deux grosses chaussures. Avec l’outil Ovale, fais un ballon tout près de son pied. Trace le sol avec l’outil Trait.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Give him a nose and a big smile, and draw a patch on the ball. Last, pick the brown for freckles.</source>
            <extracomment>Page 138: step 5 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Donne-lui un nez et un grand sourire, et dessine une tache sur le ballon. Pour finir, prends le marron pour des taches de rousseur.</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le rond</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the small box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la petite boîte</translation>
        </message>
        <message>
            <source>the arms and legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bras et les jambes</translation>
        </message>
        <message>
            <source>the face</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le visage</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les oreilles</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cheveux</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les yeux</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cou</translation>
        </message>
        <message>
            <source>the T-shirt</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le tee-shirt</translation>
        </message>
        <message>
            <source>the hands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les mains</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bras</translation>
        </message>
        <message>
            <source>the shorts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le short</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les jambes</translation>
        </message>
        <message>
            <source>the ball</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le ballon</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sol</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nez</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sourire</translation>
        </message>
        <message>
            <source>the patch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tache du ballon</translation>
        </message>
        <message>
            <source>the freckles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les taches de rousseur</translation>
        </message>
    </context>
    <context>
        <name>lesson-26</name>
        <message>
            <source>Today: a fence going far away. With a thin pen, draw light guides: a flat line with a dot, two lines from the dot and an upright line.</source>
            <extracomment>Page 139: step 1 of 7</extracomment>
            <translation>Aujourd’hui, une palissade qui s’en va au loin. Avec un stylo fin, trace des guides légers : une ligne plate avec un point, deux lignes qui partent du point et une ligne debout.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the first picket at the front: tall and wide, with a pointed top. Then the last one, small and thin, near the dot.</source>
            <extracomment>Page 140: step 2 of 7</extracomment>
            <translation>Appuie sur +. Dessine la première planche devant : haute et large, avec le haut pointu. Puis la dernière, petite et fine, près du point.</translation>
        </message>
        <message>
            <source>Fill in the pickets between them, from the top line to the foot line. They get thinner and closer as they go back.</source>
            <extracomment>Page 141: step 3 of 7</extracomment>
            <translation>Ajoute les planches entre les deux, de la ligne du haut à celle du bas. Elles deviennent plus fines et plus serrées en s’éloignant.</translation>
        </message>
        <message>
            <source>Give every picket a pointed top, like a little roof. Use the Oval tool for a sun in the sky, and add its rays.</source>
            <extracomment>Page 142: step 4 of 7</extracomment>
            <translation>Donne à chaque planche un haut pointu, comme un petit toit. Avec l’outil Ovale, fais un soleil dans le ciel, puis ses rayons.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the rails: short bits in the gaps. Add a ground line and a bush at the far end.</source>
            <extracomment>Page 143: step 5 of 7</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine les traverses : des petits bouts dans les trous. Ajoute une ligne de sol et un buisson tout au fond.</translation>
        </message>
        <message>
            <source>Add a nail where each rail meets a picket. Pick the pink for two flowers in front: Pen petals round a filled-in middle.</source>
            <extracomment>Page 144: step 6 of 7</extracomment>
            <translation>Mets un clou là où chaque traverse touche une planche. Prends le rose pour deux fleurs devant : des pétales au Stylo autour d’un cœur colorié.</translation>
        </message>
        <message>
            <source>Pick the black and press the - button for wood grain on the big pickets. Last, pick the green for grass along the foot and stems with leaves.</source>
            <extracomment>Page 145: step 7 of 7</extracomment>
            <translation>Prends le noir et appuie sur - pour les veines du bois des grandes planches. Pour finir, prends le vert pour l’herbe en bas et des tiges avec des feuilles.</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne plate</translation>
        </message>
        <message>
            <source>the two lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les deux lignes</translation>
        </message>
        <message>
            <source>the upright line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne debout</translation>
        </message>
        <message>
            <source>the first picket</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la première planche</translation>
        </message>
        <message>
            <source>the last one</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la dernière planche</translation>
        </message>
        <message>
            <source>the pickets</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les planches</translation>
        </message>
        <message>
            <source>the pointed tops</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les hauts pointus</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le soleil</translation>
        </message>
        <message>
            <source>the rays</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rayons</translation>
        </message>
        <message>
            <source>the rails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traverses</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne de sol</translation>
        </message>
        <message>
            <source>the bush</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le buisson</translation>
        </message>
        <message>
            <source>the nails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les clous</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les fleurs</translation>
        </message>
        <message>
            <source>the wood grain</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les veines du bois</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’herbe</translation>
        </message>
        <message>
            <source>the stems</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les tiges</translation>
        </message>
    </context>
    <context>
        <name>lesson-27</name>
        <message>
            <source>Today: a tunnel. Every line going in points to one dot. With a thin pen, draw light guides: a flat line with a dot, a big box, and lines from its corners to the dot.</source>
            <extracomment>Page 146: step 1 of 7</extracomment>
            <translation>Aujourd’hui, un tunnel. Chaque ligne qui entre va vers un point. Avec un stylo fin, trace des guides légers : une ligne plate avec un point, une grande boîte, et des lignes de ses coins au point.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the mouth of the tunnel inside the box: two straight walls and a big round arch on top.</source>
            <extracomment>Page 147: step 2 of 7</extracomment>
            <translation>Appuie sur +. Dessine l’entrée du tunnel dans la boîte : deux murs droits et une grande arche ronde en haut.</translation>
        </message>
        <message>
            <source>Draw a much smaller arch near the dot: the far end. Join the feet of the two arches with lines that run to the dot.</source>
            <extracomment>Page 148: step 3 of 7</extracomment>
            <translation>Dessine une arche bien plus petite près du point, pour le fond du tunnel. Relie les pieds des deux arches par des lignes qui vont au point.</translation>
        </message>
        <message>
            <source>Add three arches in between, each one smaller as it goes back. The gaps between them get smaller too.</source>
            <extracomment>Page 149: step 4 of 7</extracomment>
            <translation>Ajoute trois arches entre les deux, chacune plus petite en s’éloignant. Les espaces entre elles rapetissent aussi.</translation>
        </message>
        <message>
            <source>Draw the railway: two rails made of double lines that run to the dot. Cross them with sleepers that get closer together far away.</source>
            <extracomment>Page 150: step 5 of 7</extracomment>
            <translation>Dessine la voie ferrée : deux rails en lignes doubles qui vont au point. Croise-les avec des traverses, plus serrées au loin.</translation>
        </message>
        <message>
            <source>Draw a bigger arch around the mouth, down to the ground on both sides, and divide it into stones. Then add the hill and the ground.</source>
            <extracomment>Page 151: step 6 of 7</extracomment>
            <translation>Dessine une arche plus grande autour de l’entrée, jusqu’au sol des deux côtés, et partage-la en pierres. Puis ajoute la colline et le sol.</translation>
        </message>
        <message>
            <source>Add a few lines on the inside walls that point to the dot. Then rub out the guides with the Eraser. Last, pick the green for some grass. Your tunnel is done!</source>
            <extracomment>Page 152: step 7 of 7</extracomment>
            <translation>Ajoute quelques lignes sur les murs du dedans, qui vont vers le point. Puis efface les guides avec la Gomme. Pour finir, prends le vert pour un peu d’herbe. Ton tunnel est fini !</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne plate</translation>
        </message>
        <message>
            <source>the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le point</translation>
        </message>
        <message>
            <source>the big box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la grande boîte</translation>
        </message>
        <message>
            <source>the lines to the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes vers le point</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’entrée</translation>
        </message>
        <message>
            <source>the smaller arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’arche plus petite</translation>
        </message>
        <message>
            <source>the lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes</translation>
        </message>
        <message>
            <source>the three arches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les trois arches</translation>
        </message>
        <message>
            <source>the rails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rails</translation>
        </message>
        <message>
            <source>the sleepers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traverses</translation>
        </message>
        <message>
            <source>the bigger arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’arche plus grande</translation>
        </message>
        <message>
            <source>the stones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pierres</translation>
        </message>
        <message>
            <source>the hill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la colline</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sol</translation>
        </message>
        <message>
            <source>the lines on the walls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes sur les murs</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’herbe</translation>
        </message>
    </context>
    <context>
        <name>lesson-28</name>
        <message>
            <source>Today: a street of buildings. With a thin pen and the Line tool, draw light guides: a flat line with a dot, and lines from the dot out to both sides for the foot and the top.</source>
            <extracomment>Page 153: step 1 of 5</extracomment>
            <translation>Aujourd’hui : une rue avec des immeubles. Avec un stylo fin et l’outil Trait, trace des guides légers : une ligne plate avec un point, et des lignes qui partent du point des deux côtés, pour le bas et le haut.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the foot of the buildings and their straight up-and-down sides. Each top is a line to the dot; each building is a little lower than the one in front.</source>
            <extracomment>Page 154: step 2 of 5</extracomment>
            <translation>Appuie sur le bouton +. Trace le bas des immeubles et leurs côtés bien droits. Chaque toit est une ligne vers le point ; chaque immeuble est un peu plus bas que celui de devant.</translation>
        </message>
        <message>
            <source>Add rows of windows and a door in each building. Keep their sides upright and let their tops and bottoms point to the dot, so they get narrower far away.</source>
            <extracomment>Page 155: step 3 of 5</extracomment>
            <translation>Ajoute des rangées de fenêtres et une porte à chaque immeuble. Garde leurs côtés droits, et fais pointer leur haut et leur bas vers le point : au loin, elles deviennent plus étroites.</translation>
        </message>
        <message>
            <source>Draw the edges of the road towards the dot, and dashes down the middle. Add two street lamps between the windows, the far one smaller.</source>
            <extracomment>Page 156: step 4 of 5</extracomment>
            <translation>Trace les bords de la route vers le point, et des tirets au milieu. Ajoute deux lampadaires entre les fenêtres, le plus loin plus petit.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw a few birds in the sky. Last, pick the light blue for some clouds. Your street is done!</source>
            <extracomment>Page 157: step 5 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine quelques oiseaux dans le ciel. Pour finir, prends le bleu clair pour des nuages. Ta rue est finie !</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne plate</translation>
        </message>
        <message>
            <source>the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le point</translation>
        </message>
        <message>
            <source>the lines from the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes qui partent du point</translation>
        </message>
        <message>
            <source>the foot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bas des immeubles</translation>
        </message>
        <message>
            <source>the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les côtés</translation>
        </message>
        <message>
            <source>the tops</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les toits</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les fenêtres</translation>
        </message>
        <message>
            <source>the doors</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les portes</translation>
        </message>
        <message>
            <source>the edges of the road</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bords de la route</translation>
        </message>
        <message>
            <source>the dashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les tirets</translation>
        </message>
        <message>
            <source>the street lamps</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lampadaires</translation>
        </message>
        <message>
            <source>the birds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les oiseaux</translation>
        </message>
        <message>
            <source>the clouds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les nuages</translation>
        </message>
    </context>
    <context>
        <name>lesson-29</name>
        <message>
            <source>Today: a sailing boat. With a thin pen and the Line tool, draw light guides: the water line, a long box for the boat, a tall mast line and a triangle on each side for the sails.</source>
            <extracomment>Page 158: step 1 of 5</extracomment>
            <translation>Aujourd’hui : un voilier. Avec un stylo fin et l’outil Trait, trace des guides légers : la ligne de l’eau, une longue boîte pour le bateau, une ligne haute pour le mât et un triangle de chaque côté pour les voiles.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the hull in the box: a round bottom and a pointed front that curves up. Add a line along its side.</source>
            <extracomment>Page 159: step 2 of 5</extracomment>
            <translation>Appuie sur le bouton +. Dessine la coque dans la boîte : un fond arrondi et un avant pointu qui remonte. Ajoute un trait le long de son flanc.</translation>
        </message>
        <message>
            <source>Go over the mast with the Line tool. Draw the big sail and the small sail with gently curved edges, and a little flag on top.</source>
            <extracomment>Page 160: step 3 of 5</extracomment>
            <translation>Repasse le mât avec l’outil Trait. Dessine la grande voile et la petite voile avec des bords un peu courbes, et un petit drapeau en haut.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Use the Oval tool for three round windows. Pick the light blue for wavy water, and rub out the bottom of the boat under it.</source>
            <extracomment>Page 161: step 4 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Avec l’outil Ovale, fais trois hublots ronds. Prends le bleu clair pour de l’eau en vagues, et efface le bas du bateau dessous.</translation>
        </message>
        <message>
            <source>Pick the black for lines across the sails and two seagulls. Last, pick the orange: a sun with the Oval tool, and rays round it. Your boat is out at sea!</source>
            <extracomment>Page 162: step 5 of 5</extracomment>
            <translation>Prends le noir pour des traits en travers des voiles et deux mouettes. Pour finir, l’orange : un soleil avec l’outil Ovale, et des rayons autour. Ton bateau est en mer !</translation>
        </message>
        <message>
            <source>the water line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne de l’eau</translation>
        </message>
        <message>
            <source>the long box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la longue boîte</translation>
        </message>
        <message>
            <source>the mast line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du mât</translation>
        </message>
        <message>
            <source>the triangles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les triangles</translation>
        </message>
        <message>
            <source>the hull</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la coque</translation>
        </message>
        <message>
            <source>the line along its side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le trait sur le flanc</translation>
        </message>
        <message>
            <source>the mast</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le mât</translation>
        </message>
        <message>
            <source>the big sail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la grande voile</translation>
        </message>
        <message>
            <source>the small sail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la petite voile</translation>
        </message>
        <message>
            <source>the flag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le drapeau</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les hublots</translation>
        </message>
        <message>
            <source>the water</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’eau</translation>
        </message>
        <message>
            <source>the lines across the sails</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits sur les voiles</translation>
        </message>
        <message>
            <source>the seagulls</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les mouettes</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le soleil</translation>
        </message>
        <message>
            <source>the rays</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rayons</translation>
        </message>
    </context>
    <context>
        <name>lesson-30</name>
        <message>
            <source>Today: a mailbox. With a thin pen, draw light guides: a circle, a box on its lower half, two slanting lines going back and a tall post box.</source>
            <extracomment>Page 163: step 1 of 7</extracomment>
            <translation>Aujourd’hui : une boîte aux lettres. Avec un stylo fin, trace des guides : un rond, une boîte sur sa moitié basse, deux lignes penchées vers l’arrière, une boîte haute pour le poteau.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the front door: two straight sides and a round top, like an arch.</source>
            <extracomment>Page 164: step 2 of 7</extracomment>
            <translation>Appuie sur le bouton +. Dessine la porte de devant : deux côtés droits et un haut arrondi, comme une arche.</translation>
        </message>
        <message>
            <source>Draw the top and bottom lines going back. Close the back with a curve. Add a line where the side meets the top.</source>
            <extracomment>Page 165: step 3 of 7</extracomment>
            <translation>Trace les lignes du haut et du bas vers l’arrière. Ferme l’arrière avec une courbe. Ajoute un trait là où le côté rejoint le dessus.</translation>
        </message>
        <message>
            <source>Draw the post under the mailbox down to the ground, with a narrow side showing on the right. Draw the ground with the Line tool.</source>
            <extracomment>Page 166: step 4 of 7</extracomment>
            <translation>Dessine le poteau sous la boîte aux lettres jusqu’au sol, avec un côté étroit qui se voit à droite. Trace le sol avec l’outil Trait.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw a line just inside the door, a small handle on top and two ridges over the round top.</source>
            <extracomment>Page 167: step 5 of 7</extracomment>
            <translation>Efface les guides avec la Gomme. Trace un trait juste à l’intérieur de la porte, une petite poignée en haut et deux bourrelets sur le dessus arrondi.</translation>
        </message>
        <message>
            <source>Pick the red for a flag on the side, and rub out the lines behind it with the Eraser. Pick the orange for two flowers with the Pen.</source>
            <extracomment>Page 168: step 6 of 7</extracomment>
            <translation>Prends le rouge pour un drapeau sur le côté, et efface les traits derrière avec la Gomme. Prends l’orange pour deux fleurs au Stylo.</translation>
        </message>
        <message>
            <source>Pick the brown for wood grain on the post. Last, pick the green for grass, and stems and leaves for the flowers. Your mailbox is done!</source>
            <extracomment>Page 169: step 7 of 7</extracomment>
            <translation>Prends le marron pour les veines du bois sur le poteau. Pour finir, le vert pour l’herbe, et les tiges et les feuilles des fleurs. Ta boîte aux lettres est finie !</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le rond</translation>
        </message>
        <message>
            <source>the box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes penchées</translation>
        </message>
        <message>
            <source>the post box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte du poteau</translation>
        </message>
        <message>
            <source>the front door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la porte de devant</translation>
        </message>
        <message>
            <source>the top and bottom lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes du haut et du bas</translation>
        </message>
        <message>
            <source>the line where the side meets the top</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le trait entre le côté et le dessus</translation>
        </message>
        <message>
            <source>the post</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le poteau</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sol</translation>
        </message>
        <message>
            <source>the line inside the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le trait dans la porte</translation>
        </message>
        <message>
            <source>the handle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la poignée</translation>
        </message>
        <message>
            <source>the ridges</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bourrelets</translation>
        </message>
        <message>
            <source>the flag</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le drapeau</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les fleurs</translation>
        </message>
        <message>
            <source>the wood grain</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les veines du bois</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’herbe</translation>
        </message>
        <message>
            <source>the stems and leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les tiges et les feuilles</translation>
        </message>
    </context>
    <context>
        <name>lesson-31</name>
        <message>
            <source>Today: a monster. With a thin pen, draw light guides: a big oval for the body with the Oval tool, then with the Line tool a line down the middle, the arms and the ground.</source>
            <extracomment>Page 170: step 1 of 7</extracomment>
            <translation>Aujourd’hui : un monstre. Avec un stylo fin, trace des guides légers : un grand ovale pour le corps avec l’outil Ovale, puis avec l’outil Trait une ligne au milieu, les bras et le sol.</translation>
        </message>
        <message>
            <source>Press the + button. With the Pen, draw the body round the big oval. Add two curved horns on top.</source>
            <extracomment>Page 171: step 2 of 7</extracomment>
            <translation>Appuie sur le bouton +. Avec le Stylo, dessine le corps autour du grand ovale. Ajoute deux cornes courbes en haut.</translation>
        </message>
        <message>
            <source>Use the Oval tool for one big eye: a circle, a smaller circle inside and a dark pupil. Press the + button twice for a thick, bushy brow.</source>
            <extracomment>Page 172: step 3 of 7</extracomment>
            <translation>Avec l’outil Ovale, fais un gros œil : un rond, un plus petit rond dedans et une pupille foncée. Appuie deux fois sur + pour un sourcil épais et touffu.</translation>
        </message>
        <message>
            <source>Press the - button twice. Draw a wide grin under the eye. Add two sharp fangs and a tongue.</source>
            <extracomment>Page 173: step 4 of 7</extracomment>
            <translation>Appuie deux fois sur -. Dessine un large sourire sous l’œil. Ajoute deux crocs pointus et une langue.</translation>
        </message>
        <message>
            <source>Draw the arms along the guide lines. Give each hand three pointy claws.</source>
            <extracomment>Page 174: step 5 of 7</extracomment>
            <translation>Dessine les bras le long des guides. Donne à chaque main trois griffes pointues.</translation>
        </message>
        <message>
            <source>Add short legs and big flat feet. Mark the toes with little claws.</source>
            <extracomment>Page 175: step 6 of 7</extracomment>
            <translation>Ajoute des jambes courtes et de grands pieds plats. Montre les orteils avec des petites griffes.</translation>
        </message>
        <message>
            <source>Rub out the guide lines with the Eraser. Draw a tuft of hair on top. Last, pick the purple for spots and for stripes on the horns.</source>
            <extracomment>Page 176: step 7 of 7</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine une touffe de poils en haut. Pour finir, prends le violet pour des taches et des rayures sur les cornes.</translation>
        </message>
        <message>
            <source>the big oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand ovale</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bras</translation>
        </message>
        <message>
            <source>the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sol</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le corps</translation>
        </message>
        <message>
            <source>the horns</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cornes</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’œil</translation>
        </message>
        <message>
            <source>the brow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sourcil</translation>
        </message>
        <message>
            <source>the grin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sourire</translation>
        </message>
        <message>
            <source>the fangs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les crocs</translation>
        </message>
        <message>
            <source>the tongue</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la langue</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les jambes</translation>
        </message>
        <message>
            <source>the claws</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les griffes</translation>
        </message>
        <message>
            <source>the tuft of hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la touffe de poils</translation>
        </message>
        <message>
            <source>the spots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les taches</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rayures</translation>
        </message>
    </context>
    <context>
        <name>lesson-32</name>
        <message>
            <source>Today: a baseball and a bat. With a thin pen, draw light guides: a long slanting line for the bat, then an Oval tool circle on it.</source>
            <extracomment>Page 177: step 1 of 6</extracomment>
            <translation>Aujourd’hui : une balle et une batte de baseball. Avec un stylo fin, trace des guides légers : une longue ligne penchée pour la batte, puis un rond dessus avec l’outil Ovale.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the circle with the Pen: the ball. Inside it, draw two curved seams, back to back like the brackets ) (.</source>
            <extracomment>Page 178: step 2 of 6</extracomment>
            <translation>Appuie sur le bouton +. Repasse le rond avec le Stylo : c’est la balle. Dedans, dessine deux coutures courbes, dos à dos comme les parenthèses ) (.</translation>
        </message>
        <message>
            <source>Draw the bat behind the ball, along the line: a thin handle that grows into a fat, round end. Stop at the ball. Add the knob.</source>
            <extracomment>Page 179: step 3 of 6</extracomment>
            <translation>Dessine la batte derrière la balle, le long de la ligne : un manche fin qui grossit jusqu’à un bout épais et rond. Arrête-toi à la balle. Ajoute le pommeau.</translation>
        </message>
        <message>
            <source>Rub out the guide line with the Eraser. Press the - button for tape lines on the handle and long wood lines on the bat.</source>
            <extracomment>Page 180: step 4 of 6</extracomment>
            <translation>Efface la ligne guide avec la Gomme. Appuie sur le bouton - pour des traits de ruban sur le manche et de longs traits de bois sur la batte.</translation>
        </message>
        <message>
            <source>The ball sits on the ground. Draw a flat shadow right under it, touching it, and fill the shadow with short upright lines.</source>
            <extracomment>Page 181: step 5 of 6</extracomment>
            <translation>La balle est posée par terre. Dessine une ombre plate juste dessous, qui la touche, et remplis l’ombre de petits traits bien droits.</translation>
        </message>
        <message>
            <source>Pick the red from the colour strip. Add stitches all along both seams: short slashes straight across them. Play ball!</source>
            <extracomment>Page 182: step 6 of 6</extracomment>
            <translation>Prends le rouge dans la barre de couleurs. Ajoute des points de couture le long des deux coutures : des petits traits en travers. À toi de jouer !</translation>
        </message>
        <message>
            <source>the slanting line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne penchée</translation>
        </message>
        <message>
            <source>the circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le rond</translation>
        </message>
        <message>
            <source>the ball</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la balle</translation>
        </message>
        <message>
            <source>the seams</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les coutures</translation>
        </message>
        <message>
            <source>the bat</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la batte</translation>
        </message>
        <message>
            <source>the knob</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pommeau</translation>
        </message>
        <message>
            <source>the tape lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits de ruban</translation>
        </message>
        <message>
            <source>the wood lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits de bois</translation>
        </message>
        <message>
            <source>the flat shadow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ombre plate</translation>
        </message>
        <message>
            <source>the short lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petits traits</translation>
        </message>
        <message>
            <source>the stitches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les points de couture</translation>
        </message>
    </context>
    <context>
        <name>lesson-33</name>
        <message>
            <source>Today: a mouse. With a thin pen, draw light guides: a big oval for the body, a circle for the head, one on top for the ear and a line for the snout.</source>
            <extracomment>Page 183: step 1 of 6</extracomment>
            <translation>Aujourd’hui : une souris. Avec un stylo fin, trace des guides légers : un grand ovale pour le corps, un rond pour la tête, un autre dessus pour l’oreille et une ligne pour le museau.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the floor with the Line tool. Then draw the outline with the Pen: a pointed snout, a round head and a plump body that sits on the floor.</source>
            <extracomment>Page 184: step 2 of 6</extracomment>
            <translation>Appuie sur le bouton +. Trace le sol avec l’outil Trait. Puis dessine le contour avec le Stylo : un museau pointu, une tête ronde et un corps dodu posé sur le sol.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the big round ear with a second curve inside. Draw the eye and colour it in, but leave a small white dot.</source>
            <extracomment>Page 185: step 3 of 6</extracomment>
            <translation>Efface les guides avec la Gomme. Ajoute la grande oreille ronde avec une deuxième courbe dedans. Dessine l’œil et colorie-le, mais garde un petit point blanc.</translation>
        </message>
        <message>
            <source>Add a dark nose at the tip of the snout and a small mouth. Press the - button and use the Line tool for the long whiskers.</source>
            <extracomment>Page 186: step 4 of 6</extracomment>
            <translation>Ajoute un nez foncé au bout du museau et une petite bouche. Appuie sur le bouton - et trace les longues moustaches avec l’outil Trait.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the back leg with a long foot on the floor; rub out the body line under it with the Eraser. Add the front leg and a long, curly tail.</source>
            <extracomment>Page 187: step 5 of 6</extracomment>
            <translation>Appuie sur le bouton +. Dessine la patte arrière avec un long pied sur le sol ; efface avec la Gomme le trait du corps dessous. Ajoute la patte avant et une longue queue en spirale.</translation>
        </message>
        <message>
            <source>Draw toes on the foot. Last, pick the orange: a wedge of cheese with the Line tool, and round holes in it.</source>
            <extracomment>Page 188: step 6 of 6</extracomment>
            <translation>Dessine des doigts au pied. Pour finir, prends l’orange : un morceau de fromage avec l’outil Trait, et des trous ronds dedans.</translation>
        </message>
        <message>
            <source>the big oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand ovale</translation>
        </message>
        <message>
            <source>the circle for the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le rond de la tête</translation>
        </message>
        <message>
            <source>the ear circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le rond de l’oreille</translation>
        </message>
        <message>
            <source>the line for the snout</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du museau</translation>
        </message>
        <message>
            <source>the floor</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sol</translation>
        </message>
        <message>
            <source>the outline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le contour</translation>
        </message>
        <message>
            <source>the ear</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’oreille</translation>
        </message>
        <message>
            <source>the eye</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’œil</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nez</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la bouche</translation>
        </message>
        <message>
            <source>the whiskers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les moustaches</translation>
        </message>
        <message>
            <source>the back leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la patte arrière</translation>
        </message>
        <message>
            <source>the front leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la patte avant</translation>
        </message>
        <message>
            <source>the tail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la queue</translation>
        </message>
        <message>
            <source>the toes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les doigts</translation>
        </message>
        <message>
            <source>the cheese</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le fromage</translation>
        </message>
        <message>
            <source>the holes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les trous</translation>
        </message>
    </context>
    <context>
        <name>lesson-34</name>
        <message>
            <source>Today: a bear. With a thin pen and the Oval tool, draw light guides in this order: two ears, a big body, the head over them, two feet.</source>
            <extracomment>Page 189: step 1 of 7</extracomment>
            <translation>Aujourd’hui : un ours. Avec un stylo fin et l’outil Ovale, trace des guides légers dans cet ordre : deux oreilles, un gros corps, la tête par-dessus, deux pieds.</translation>
        </message>
        <message>
            <source>Press the + button. Draw round the head circle with the Pen, then the round ears behind it, each with a curve inside.</source>
            <extracomment>Page 190: step 2 of 7</extracomment>
            <translation>Appuie sur le bouton +. Avec le Stylo, fais le tour du rond de la tête, puis des oreilles rondes derrière, chacune avec une courbe dedans.</translation>
        </message>
        <message>
            <source>Use the Oval tool for the snout, then a dark nose and a smiling mouth. Add the eyes, each with a white dot.</source>
            <extracomment>Page 191: step 3 of 7</extracomment>
            <translation>Avec l’outil Ovale, fais le museau, puis un nez foncé et une bouche qui sourit. Ajoute les yeux, chacun avec un point blanc.</translation>
        </message>
        <message>
            <source>Draw the two arms hanging down at the sides. Go over the big round feet with the Oval tool.</source>
            <extracomment>Page 192: step 4 of 7</extracomment>
            <translation>Dessine les deux bras qui pendent sur les côtés. Repasse les gros pieds ronds avec l’outil Ovale.</translation>
        </message>
        <message>
            <source>Join everything with the body. Stop the line wherever it meets the head, an arm or a foot.</source>
            <extracomment>Page 193: step 5 of 7</extracomment>
            <translation>Relie tout avec le corps. Arrête le trait partout où il touche la tête, un bras ou un pied.</translation>
        </message>
        <message>
            <source>Use the Oval tool for a big pad and three little toe pads on each foot. Last, pick the brown for a round patch on the tummy.</source>
            <extracomment>Page 194: step 6 of 7</extracomment>
            <translation>Avec l’outil Ovale, fais un gros coussinet et trois petits coussinets d’orteils sur chaque pied. Pour finir, le marron pour une tache ronde sur le ventre.</translation>
        </message>
        <message>
            <source>Pick the black again for eyebrows, a tuft of fur on the head and little claws on the paws. Rub out the guides with the Eraser.</source>
            <extracomment>Page 195: step 7 of 7</extracomment>
            <translation>Reprends le noir pour les sourcils, une touffe de poils sur la tête et des petites griffes aux pattes. Efface les guides avec la Gomme.</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les oreilles</translation>
        </message>
        <message>
            <source>the big body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le gros corps</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tête</translation>
        </message>
        <message>
            <source>the feet</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pieds</translation>
        </message>
        <message>
            <source>the curves inside the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les courbes dans les oreilles</translation>
        </message>
        <message>
            <source>the snout</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le museau</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nez</translation>
        </message>
        <message>
            <source>the mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la bouche</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les yeux</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bras</translation>
        </message>
        <message>
            <source>the body</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le corps</translation>
        </message>
        <message>
            <source>the big pads</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les gros coussinets</translation>
        </message>
        <message>
            <source>the toe pads</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les coussinets d’orteils</translation>
        </message>
        <message>
            <source>the patch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tache</translation>
        </message>
        <message>
            <source>the eyebrows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les sourcils</translation>
        </message>
        <message>
            <source>the tuft of fur</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la touffe de poils</translation>
        </message>
        <message>
            <source>the claws</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les griffes</translation>
        </message>
    </context>
    <context>
        <name>lesson-35</name>
        <message>
            <source>Today: a rose. With a thin pen, draw light guides: a tall oval for the flower, a small one for the bud, a curved stem and a side stem up to the bud.</source>
            <extracomment>Page 196: step 1 of 5</extracomment>
            <translation>Aujourd’hui : une rose. Avec un stylo fin, trace des guides légers : un grand ovale pour la fleur, un petit pour le bouton, une tige courbe et une petite tige qui monte jusqu’au bouton.</translation>
        </message>
        <message>
            <source>Press the + button. At the top of the flower, draw a pointed bud with one fold line. Wrap a petal round it on each side, its tip curling out.</source>
            <extracomment>Page 197: step 2 of 5</extracomment>
            <translation>Appuie sur le bouton +. En haut de la fleur, dessine un bouton pointu avec un trait de pli. De chaque côté, enroule un pétale autour, la pointe tournée vers l’extérieur.</translation>
        </message>
        <message>
            <source>Draw two big outer petals, their tips curling out too, and a curve across the front. Add the little pointed leaves under the flower.</source>
            <extracomment>Page 198: step 3 of 5</extracomment>
            <translation>Dessine deux grands pétales dehors, la pointe aussi tournée vers l’extérieur, et une courbe en travers devant. Ajoute les petites feuilles pointues sous la fleur.</translation>
        </message>
        <message>
            <source>Rub out the flower's oval with the Eraser. Pick the green: a stem with two lines, a side stem with the bud on top, and two long leaves from the stem's outside.</source>
            <extracomment>Page 199: step 4 of 5</extracomment>
            <translation>Efface l’ovale de la fleur avec la Gomme. Prends le vert : une tige à deux traits, une petite tige avec le bouton en haut, et deux longues feuilles sur le côté de la tige.</translation>
        </message>
        <message>
            <source>Rub out the last guides with the Eraser. In green, add a vein down each leaf and thorns pointing out. Last, pick the red for curved lines on the petals.</source>
            <extracomment>Page 200: step 5 of 5</extracomment>
            <translation>Efface les derniers guides avec la Gomme. En vert, ajoute une nervure au milieu de chaque feuille et des épines pointées vers l’extérieur. Pour finir, le rouge pour des courbes sur les pétales.</translation>
        </message>
        <message>
            <source>the tall oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand ovale</translation>
        </message>
        <message>
            <source>the small oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le petit ovale</translation>
        </message>
        <message>
            <source>the curved stem</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tige courbe</translation>
        </message>
        <message>
            <source>the side stem</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la petite tige</translation>
        </message>
        <message>
            <source>the pointed bud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bouton pointu</translation>
        </message>
        <message>
            <source>the fold line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le trait de pli</translation>
        </message>
        <message>
            <source>the left petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pétale de gauche</translation>
        </message>
        <message>
            <source>the right petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pétale de droite</translation>
        </message>
        <message>
            <source>the left outer petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand pétale de gauche</translation>
        </message>
        <message>
            <source>the right outer petal</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand pétale de droite</translation>
        </message>
        <message>
            <source>the curve across the front</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la courbe devant</translation>
        </message>
        <message>
            <source>the little pointed leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petites feuilles pointues</translation>
        </message>
        <message>
            <source>the stem</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tige</translation>
        </message>
        <message>
            <source>the bud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bouton</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les feuilles</translation>
        </message>
        <message>
            <source>the veins</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les nervures</translation>
        </message>
        <message>
            <source>the thorns</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les épines</translation>
        </message>
        <message>
            <source>the curved lines on the petals</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les courbes sur les pétales</translation>
        </message>
    </context>
    <context>
        <name>lesson-36</name>
        <message>
            <source>Today: a wishing well. With a thin pen, draw light guides: a tall triangle for the roof, a wide oval below it, lines for the sides and the posts.</source>
            <extracomment>Page 201: step 1 of 5</extracomment>
            <translation>Aujourd’hui : un puits à vœux. Avec un stylo fin, trace des guides légers : un grand triangle pour le toit, un large ovale dessous, des lignes pour les côtés et les poteaux.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the roof with a double line and a beam under it. Add two posts that reach down to the oval.</source>
            <extracomment>Page 202: step 2 of 5</extracomment>
            <translation>Appuie sur le bouton +. Trace le toit avec un double trait et une poutre dessous. Ajoute deux poteaux qui descendent jusqu’à l’ovale.</translation>
        </message>
        <message>
            <source>Go over the oval with the Pen and add a smaller one inside, stopping at the posts. Add straight sides and a curved bottom.</source>
            <extracomment>Page 203: step 3 of 5</extracomment>
            <translation>Repasse l’ovale avec le Stylo et ajoute un plus petit dedans, qui s’arrête aux poteaux. Ajoute des côtés droits et un fond arrondi.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Oval tool: the end of a log, past the right post. Draw the log with rope round it, a crank and a bucket.</source>
            <extracomment>Page 204: step 4 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Outil Ovale : le bout d’un rondin, après le poteau de droite. Trace le rondin avec une corde autour, une manivelle et un seau.</translation>
        </message>
        <message>
            <source>Draw stones on the wall. Pick the brown for planks under the roof and lines on the roof and log. Last, pick the green for grass.</source>
            <extracomment>Page 205: step 5 of 5</extracomment>
            <translation>Dessine des pierres sur le mur. Prends le marron pour des planches sous le toit et des traits sur le toit et le rondin. Pour finir, le vert pour l’herbe.</translation>
        </message>
        <message>
            <source>the triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le triangle</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale</translation>
        </message>
        <message>
            <source>the lines for the sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes des côtés</translation>
        </message>
        <message>
            <source>the lines for the posts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes des poteaux</translation>
        </message>
        <message>
            <source>the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le toit</translation>
        </message>
        <message>
            <source>the beam</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la poutre</translation>
        </message>
        <message>
            <source>the posts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les poteaux</translation>
        </message>
        <message>
            <source>the ovals</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les ovales</translation>
        </message>
        <message>
            <source>the straight sides</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les côtés droits</translation>
        </message>
        <message>
            <source>the curved bottom</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le fond arrondi</translation>
        </message>
        <message>
            <source>the log</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le rondin</translation>
        </message>
        <message>
            <source>the crank</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la manivelle</translation>
        </message>
        <message>
            <source>the rope</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la corde</translation>
        </message>
        <message>
            <source>the bucket</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le seau</translation>
        </message>
        <message>
            <source>the stones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pierres</translation>
        </message>
        <message>
            <source>the planks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les planches</translation>
        </message>
        <message>
            <source>the lines on the roof and log</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits sur le toit et le rondin</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’herbe</translation>
        </message>
    </context>
    <context>
        <name>lesson-37</name>
        <message>
            <source>Today: a brick wall. With a thin pen, draw light guides: a flat line at eye level with a dot far right, a tall line for the near corner, and lines from its ends aimed at the dot.</source>
            <extracomment>Page 206: step 1 of 7</extracomment>
            <translation>Aujourd’hui : un mur de briques. Avec un stylo fin, trace des guides légers : une ligne plate à hauteur des yeux avec un point tout à droite, une ligne haute pour le coin de devant, et de ses bouts, des lignes vers le point.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the long side of the wall between the guide lines, and a line for its far end. Add the narrow end of the wall on the left.</source>
            <extracomment>Page 207: step 2 of 7</extracomment>
            <translation>Appuie sur le bouton +. Trace le long côté du mur entre les guides, et une ligne pour son bout au loin. Ajoute le bout étroit du mur, à gauche.</translation>
        </message>
        <message>
            <source>Add a row of flat stones along the top. Let them stick out a little over the end.</source>
            <extracomment>Page 208: step 3 of 7</extracomment>
            <translation>Ajoute une rangée de pierres plates sur le dessus. Elles dépassent un peu au bout du mur.</translation>
        </message>
        <message>
            <source>Press the - button. Draw the rows of bricks. Aim every line at the dot, so the rows get closer together far away.</source>
            <extracomment>Page 209: step 4 of 7</extracomment>
            <translation>Appuie sur le bouton -. Trace les rangées de briques. Chaque ligne vise le point : au loin, les rangées se serrent.</translation>
        </message>
        <message>
            <source>Split each row into bricks with short up-and-down lines. Start every other row with half a brick.</source>
            <extracomment>Page 210: step 5 of 7</extracomment>
            <translation>Coupe chaque rangée en briques avec des petits traits de haut en bas. Une rangée sur deux commence par une demi-brique.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the rows on the end of the wall too. Every other row has two bricks side by side.</source>
            <extracomment>Page 211: step 6 of 7</extracomment>
            <translation>Efface les guides avec la Gomme. Trace aussi les rangées sur le bout du mur. Une rangée sur deux a deux briques côte à côte.</translation>
        </message>
        <message>
            <source>Draw a crack in the bricks. Pick the green for grass along the bottom and ivy climbing up the wall, and rub out the brick lines inside its leaves with the Eraser.</source>
            <extracomment>Page 212: step 7 of 7</extracomment>
            <translation>Dessine une fissure dans les briques. Prends le vert pour de l’herbe en bas et du lierre qui grimpe au mur, puis efface avec la Gomme les traits des briques dans ses feuilles.</translation>
        </message>
        <message>
            <source>the flat line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne plate</translation>
        </message>
        <message>
            <source>the tall line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne haute</translation>
        </message>
        <message>
            <source>the lines aimed at the dot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes vers le point</translation>
        </message>
        <message>
            <source>the long side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le long côté</translation>
        </message>
        <message>
            <source>the line for its far end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du bout au loin</translation>
        </message>
        <message>
            <source>the narrow end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bout étroit</translation>
        </message>
        <message>
            <source>the flat stones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pierres plates</translation>
        </message>
        <message>
            <source>the rows of bricks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rangées de briques</translation>
        </message>
        <message>
            <source>the short up-and-down lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petits traits de haut en bas</translation>
        </message>
        <message>
            <source>the rows on the end</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rangées sur le bout</translation>
        </message>
        <message>
            <source>the crack</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la fissure</translation>
        </message>
        <message>
            <source>the grass</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’herbe</translation>
        </message>
        <message>
            <source>the ivy</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le lierre</translation>
        </message>
        <message>
            <source>the leaves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les feuilles</translation>
        </message>
    </context>
    <context>
        <name>lesson-38</name>
        <message>
            <source>Today: a rug. With a thin pen and the Line tool, draw light guides: a tall box, a line down the middle and one across the middle.</source>
            <extracomment>Page 213: step 1 of 6</extracomment>
            <translation>Aujourd’hui : un tapis. Avec un stylo fin et l’outil Trait, trace des guides légers : une boîte haute, une ligne de haut en bas au milieu et une autre en travers.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the edge of the rug and two smaller boxes inside it for the border. Add a big diamond in the middle.</source>
            <extracomment>Page 214: step 2 of 6</extracomment>
            <translation>Appuie sur le bouton +. Trace le bord du tapis et deux boîtes plus petites dedans pour la bordure. Ajoute un grand losange au milieu.</translation>
        </message>
        <message>
            <source>Draw a smaller diamond inside and an Oval tool oval in the centre. Put a little diamond on a short line above and below.</source>
            <extracomment>Page 215: step 3 of 6</extracomment>
            <translation>Trace un losange plus petit dedans, et un ovale au centre avec l’outil Ovale. En haut et en bas, mets un petit losange sur un trait court.</translation>
        </message>
        <message>
            <source>Draw two curves with a dot in each corner of the middle. Fill the border with zigzags, and put a square with a dot in each corner.</source>
            <extracomment>Page 216: step 4 of 6</extracomment>
            <translation>Dans chaque coin du milieu, trace deux courbes avec un point. Remplis la bordure de zigzags, et mets un carré avec un point dans chaque coin.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the fringe: short lines close together along the top and the bottom.</source>
            <extracomment>Page 217: step 5 of 6</extracomment>
            <translation>Efface les guides avec la Gomme. Ajoute les franges : des petits traits bien serrés en haut et en bas.</translation>
        </message>
        <message>
            <source>Pick the red: little flowers round the diamond, four dots beside it and a filled diamond in the centre. Your rug is done!</source>
            <extracomment>Page 218: step 6 of 6</extracomment>
            <translation>Prends le rouge : des petites fleurs autour du losange, quatre points à côté et un losange colorié au centre. Ton tapis est fini !</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte haute</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne de haut en bas</translation>
        </message>
        <message>
            <source>the line across</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne en travers</translation>
        </message>
        <message>
            <source>the edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord</translation>
        </message>
        <message>
            <source>the smaller boxes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les boîtes plus petites</translation>
        </message>
        <message>
            <source>the big diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand losange</translation>
        </message>
        <message>
            <source>the smaller diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le losange plus petit</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale</translation>
        </message>
        <message>
            <source>the little diamonds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petits losanges</translation>
        </message>
        <message>
            <source>the curves</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les courbes</translation>
        </message>
        <message>
            <source>the zigzags</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les zigzags</translation>
        </message>
        <message>
            <source>the squares</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les carrés</translation>
        </message>
        <message>
            <source>the fringe</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les franges</translation>
        </message>
        <message>
            <source>the flowers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les fleurs</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les points</translation>
        </message>
        <message>
            <source>the filled diamond</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le losange colorié</translation>
        </message>
    </context>
    <context>
        <name>lesson-39</name>
        <message>
            <source>Today: a building. With a thin pen, draw light guides: a tall box for the front, slanting lines from its right corners, and lines for the ground and the ground floor.</source>
            <extracomment>Page 219: step 1 of 7</extracomment>
            <translation>Aujourd’hui : un immeuble. Avec un stylo fin, trace des guides légers : une boîte haute pour la façade, des lignes penchées depuis ses coins de droite, et des lignes pour le sol et le rez-de-chaussée.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the front and the side of the building. Join the top corners for the flat roof, and go over the ground line.</source>
            <extracomment>Page 220: step 2 of 7</extracomment>
            <translation>Appuie sur +. Dessine la façade et le côté de l’immeuble. Relie les coins du haut pour le toit plat, et repasse la ligne du sol.</translation>
        </message>
        <message>
            <source>Draw a band along the top and another above the ground floor. Take them round the side too. Add a little room on the roof.</source>
            <extracomment>Page 221: step 3 of 7</extracomment>
            <translation>Dessine une bande tout en haut et une autre au-dessus du rez-de-chaussée. Fais-les aussi passer sur le côté. Ajoute une petite pièce sur le toit.</translation>
        </message>
        <message>
            <source>Draw four windows on each floor, all the same size and in straight rows. On the side they slant like the roof. Add a tree on the left.</source>
            <extracomment>Page 222: step 4 of 7</extracomment>
            <translation>Dessine quatre fenêtres à chaque étage, toutes pareilles et bien en rangs. Sur le côté, elles penchent comme le toit. Ajoute un arbre à gauche.</translation>
        </message>
        <message>
            <source>Draw the door in the middle of the ground floor and a big shop window on each side of it, and one on the side wall. Add a wavy shade above them, like a little roof.</source>
            <extracomment>Page 223: step 5 of 7</extracomment>
            <translation>Dessine la porte au milieu du rez-de-chaussée, une grande vitrine de chaque côté, et une sur le mur du côté. Ajoute un store ondulé au-dessus, comme un petit toit.</translation>
        </message>
        <message>
            <source>Press the - button. Split the windows into panes and give each a sill. Add a knob on the door. Last, pick the red for stripes on the shade.</source>
            <extracomment>Page 224: step 6 of 7</extracomment>
            <translation>Appuie sur -. Partage les fenêtres en carreaux et donne un rebord à chacune. Ajoute une poignée à la porte. Pour finir, prends le rouge pour des rayures sur le store.</translation>
        </message>
        <message>
            <source>Pick the black again: the edge of the pavement along the bottom, a street lamp and a window in the little room. Last, pick the brown for branches in the tree.</source>
            <extracomment>Page 225: step 7 of 7</extracomment>
            <translation>Reprends le noir : le bord du trottoir tout en bas, un réverbère et une fenêtre dans la petite pièce. Pour finir, prends le marron pour des branches dans l’arbre.</translation>
        </message>
        <message>
            <source>the tall box</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la boîte haute</translation>
        </message>
        <message>
            <source>the slanting lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes penchées</translation>
        </message>
        <message>
            <source>the line for the ground</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne pour le sol</translation>
        </message>
        <message>
            <source>the line for the ground floor</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du rez-de-chaussée</translation>
        </message>
        <message>
            <source>the front</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la façade</translation>
        </message>
        <message>
            <source>the side</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le côté</translation>
        </message>
        <message>
            <source>the roof</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le toit</translation>
        </message>
        <message>
            <source>the ground line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du sol</translation>
        </message>
        <message>
            <source>the bands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bandes</translation>
        </message>
        <message>
            <source>the little room</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la petite pièce</translation>
        </message>
        <message>
            <source>the windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les fenêtres</translation>
        </message>
        <message>
            <source>the tree</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’arbre</translation>
        </message>
        <message>
            <source>the door</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la porte</translation>
        </message>
        <message>
            <source>the shop windows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les vitrines</translation>
        </message>
        <message>
            <source>the shade</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le store</translation>
        </message>
        <message>
            <source>the panes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les carreaux</translation>
        </message>
        <message>
            <source>the sills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rebords</translation>
        </message>
        <message>
            <source>the knob</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la poignée</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rayures</translation>
        </message>
        <message>
            <source>the edge of the pavement</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord du trottoir</translation>
        </message>
        <message>
            <source>the street lamp</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le réverbère</translation>
        </message>
        <message>
            <source>the window in the little room</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la fenêtre de la petite pièce</translation>
        </message>
        <message>
            <source>the branches</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les branches</translation>
        </message>
    </context>
    <context>
        <name>lesson-40</name>
        <message>
            <source>Today: mountains. With a thin pen, draw light guides: a tall triangle, a smaller one on each side and a curve for the hills.</source>
            <extracomment>Page 226: step 1 of 5</extracomment>
            <translation>Aujourd’hui : des montagnes. Avec un stylo fin, trace des guides légers : un grand triangle, un plus petit de chaque côté et une courbe pour les collines.</translation>
        </message>
        <message>
            <source>Press the + button. Go over the guides with a jagged line. Stop the side mountains at the big one, and stop everything at the hills.</source>
            <extracomment>Page 227: step 2 of 5</extracomment>
            <translation>Appuie sur +. Repasse les guides avec une ligne en dents de scie. Arrête les montagnes des côtés à la grande, et arrête tout aux collines.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw snow on the tops with a zigzag edge, lines down the slopes and a cloud.</source>
            <extracomment>Page 228: step 3 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine de la neige sur les sommets avec un bord en zigzag, des lignes qui descendent les pentes et un nuage.</translation>
        </message>
        <message>
            <source>Draw a second hill in front and a lake at the bottom. Pick the green for pine trees with zigzag sides between the hills.</source>
            <extracomment>Page 229: step 4 of 5</extracomment>
            <translation>Dessine une deuxième colline devant et un lac en bas. Prends le vert pour des sapins aux côtés en zigzag entre les collines.</translation>
        </message>
        <message>
            <source>Pick the orange for a sun with the Oval tool, and its rays. Add a few black birds, then light blue ripples on the lake.</source>
            <extracomment>Page 230: step 5 of 5</extracomment>
            <translation>Prends l’orange pour un soleil à l’outil Ovale, avec ses rayons. Ajoute quelques oiseaux noirs, puis des vaguelettes bleu clair sur le lac.</translation>
        </message>
        <message>
            <source>the tall triangle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand triangle</translation>
        </message>
        <message>
            <source>the smaller ones</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les plus petits</translation>
        </message>
        <message>
            <source>the curve for the hills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la courbe des collines</translation>
        </message>
        <message>
            <source>the big mountain</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la grande montagne</translation>
        </message>
        <message>
            <source>the side mountains</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les montagnes des côtés</translation>
        </message>
        <message>
            <source>the hills</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les collines</translation>
        </message>
        <message>
            <source>the snow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la neige</translation>
        </message>
        <message>
            <source>the lines down the slopes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes sur les pentes</translation>
        </message>
        <message>
            <source>the cloud</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nuage</translation>
        </message>
        <message>
            <source>the second hill</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la deuxième colline</translation>
        </message>
        <message>
            <source>the lake</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le lac</translation>
        </message>
        <message>
            <source>the pine trees</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les sapins</translation>
        </message>
        <message>
            <source>the sun</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le soleil</translation>
        </message>
        <message>
            <source>the birds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les oiseaux</translation>
        </message>
        <message>
            <source>the ripples</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les vaguelettes</translation>
        </message>
    </context>
    <context>
        <name>lesson-41</name>
        <message>
            <source>Today: a face. With a thin pen, draw light guides: a big egg shape, wide at the top and narrow at the chin, and a line down the middle.</source>
            <extracomment>Page 231: step 1 of 7</extracomment>
            <translation>Aujourd’hui : un visage. Avec un stylo fin, trace des guides légers : un grand œuf, large en haut et étroit au menton, et une ligne qui descend au milieu.</translation>
        </message>
        <message>
            <source>Line tool: an eye line halfway down, cut into five equal parts. Below it, a nose line and a mouth line.</source>
            <extracomment>Page 232: step 2 of 7</extracomment>
            <translation>Outil Trait : une ligne des yeux à mi-hauteur, coupée en cinq parts égales. En dessous, une ligne du nez et une ligne de la bouche.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the face over the egg: soft cheeks down to a round chin. Add the ears between the eye and nose lines.</source>
            <extracomment>Page 233: step 3 of 7</extracomment>
            <translation>Appuie sur +. Dessine le visage sur l’œuf : des joues douces jusqu’à un menton rond. Ajoute les oreilles entre la ligne des yeux et celle du nez.</translation>
        </message>
        <message>
            <source>Oval tool: a small circle in the second and fourth parts of the eye line. Pen: an almond eye round each, and brows.</source>
            <extracomment>Page 234: step 4 of 7</extracomment>
            <translation>Outil Ovale : un petit cercle dans la 2e et la 4e part de la ligne des yeux. Stylo : un œil en amande autour de chacun, et les sourcils.</translation>
        </message>
        <message>
            <source>Draw the side of the nose, its tip and nostrils on the nose line. Draw the lips on the mouth line, as wide as the middle of the eyes.</source>
            <extracomment>Page 235: step 5 of 7</extracomment>
            <translation>Dessine le côté du nez, le bout et les narines sur la ligne du nez. Dessine les lèvres sur la ligne de la bouche, aussi larges que le milieu des yeux.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the hair a little outside the face, the neck with two lines down from the jaw, and the shoulders.</source>
            <extracomment>Page 236: step 6 of 7</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine les cheveux un peu autour du visage, le cou avec deux lignes qui descendent de la mâchoire, et les épaules.</translation>
        </message>
        <message>
            <source>Colour in the pupils. Draw a fold above each eye and a shadow under the lip. Last, pick the brown for strands in the hair.</source>
            <extracomment>Page 237: step 7 of 7</extracomment>
            <translation>Colorie les pupilles. Dessine un pli au-dessus de chaque œil et une ombre sous la lèvre. Pour finir, prends le marron pour des mèches dans les cheveux.</translation>
        </message>
        <message>
            <source>the egg shape</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’œuf</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne des yeux</translation>
        </message>
        <message>
            <source>the nose line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du nez</translation>
        </message>
        <message>
            <source>the mouth line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne de la bouche</translation>
        </message>
        <message>
            <source>the face</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le visage</translation>
        </message>
        <message>
            <source>the ears</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les oreilles</translation>
        </message>
        <message>
            <source>the small circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petits cercles</translation>
        </message>
        <message>
            <source>the almond eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les yeux en amande</translation>
        </message>
        <message>
            <source>the brows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les sourcils</translation>
        </message>
        <message>
            <source>the side of the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le côté du nez</translation>
        </message>
        <message>
            <source>the tip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bout du nez</translation>
        </message>
        <message>
            <source>the nostrils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les narines</translation>
        </message>
        <message>
            <source>the lips</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lèvres</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cheveux</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cou</translation>
        </message>
        <message>
            <source>the shoulders</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les épaules</translation>
        </message>
        <message>
            <source>the pupils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pupilles</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les plis</translation>
        </message>
        <message>
            <source>the shadow under the lip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ombre sous la lèvre</translation>
        </message>
        <message>
            <source>the strands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les mèches</translation>
        </message>
    </context>
    <context>
        <name>lesson-42</name>
        <message>
            <source>Today: a waving hand. With a thin pen, draw light guides: a rounded square for the palm, a gentle curve where the fingers start, and two short lines for the wrist.</source>
            <extracomment>Page 238: step 1 of 5</extracomment>
            <translation>Aujourd’hui : une main qui fait coucou. Avec un stylo fin, trace des guides légers : un carré aux coins ronds pour la paume, une courbe douce là où partent les doigts, et deux petites lignes pour le poignet.</translation>
        </message>
        <message>
            <source>With the Line tool, draw a stick for each finger, fanning out wide; the middle one is longest. Add a thumb stick far out to the side, and two dots on each stick.</source>
            <extracomment>Page 239: step 2 of 5</extracomment>
            <translation>Avec l’outil Trait, trace un bâton pour chaque doigt, bien écartés ; celui du milieu est le plus long. Ajoute un bâton pour le pouce loin sur le côté, et deux points sur chaque bâton.</translation>
        </message>
        <message>
            <source>Press the + button. Draw around each stick to give the fingers their shape, with a round tip at the end. Neighbouring fingers meet at the top of the palm.</source>
            <extracomment>Page 240: step 3 of 5</extracomment>
            <translation>Appuie sur +. Dessine autour de chaque bâton pour donner leur forme aux doigts, avec un bout rond. Les doigts voisins se rejoignent en haut de la paume.</translation>
        </message>
        <message>
            <source>Draw the thumb around its stick: it grows out of a soft pad at the bottom of the palm. Finish the other side of the palm down to the wrist.</source>
            <extracomment>Page 241: step 4 of 5</extracomment>
            <translation>Dessine le pouce autour de son bâton : il sort d’un coussin tout doux en bas de la paume. Termine l’autre côté de la paume jusqu’au poignet.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Press the - button: short creases at the finger joints, the three big lines of the palm and the fold at the thumb.</source>
            <extracomment>Page 242: step 5 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Appuie sur - : de petits plis aux articulations des doigts, les trois grandes lignes de la paume et le pli du pouce.</translation>
        </message>
        <message>
            <source>the rounded square</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le carré aux coins ronds</translation>
        </message>
        <message>
            <source>the gentle curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la courbe douce</translation>
        </message>
        <message>
            <source>the lines for the wrist</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes du poignet</translation>
        </message>
        <message>
            <source>the stick for each finger</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bâton de chaque doigt</translation>
        </message>
        <message>
            <source>the stick for the thumb</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bâton du pouce</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les points</translation>
        </message>
        <message>
            <source>the fingers</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les doigts</translation>
        </message>
        <message>
            <source>the thumb</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pouce</translation>
        </message>
        <message>
            <source>the other side of the palm</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’autre côté de la paume</translation>
        </message>
        <message>
            <source>the creases</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petits plis</translation>
        </message>
        <message>
            <source>the big lines of the palm</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les grandes lignes de la paume</translation>
        </message>
        <message>
            <source>the fold at the thumb</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pli du pouce</translation>
        </message>
    </context>
    <context>
        <name>lesson-43</name>
        <message>
            <source>Today: a foot. With a thin pen, draw light guides: three circles for the heel, ball and ankle, then the floor, the leg and a slope.</source>
            <extracomment>Page 243: step 1 of 5</extracomment>
            <translation>Aujourd’hui : un pied. Avec un stylo fin, trace des guides légers : trois cercles pour le talon, la plante et la cheville, puis le sol, la jambe et une pente.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the back of the leg, thin at the ankle and round at the heel. Then the sole, lifted high in the middle for the arch.</source>
            <extracomment>Page 244: step 2 of 5</extracomment>
            <translation>Appuie sur +. Dessine l’arrière de la jambe, fin à la cheville et rond au talon. Puis la semelle du pied, bien relevée au milieu pour la voûte.</translation>
        </message>
        <message>
            <source>Draw the front of the leg down to the ankle. Curve the top of the foot gently down to the big toe, and round the toe off.</source>
            <extracomment>Page 245: step 3 of 5</extracomment>
            <translation>Dessine l’avant de la jambe jusqu’à la cheville. Fais descendre le dessus du pied doucement jusqu’au gros orteil, et arrondis l’orteil.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the bump of the ankle bone and a toenail. Draw a little crease where the big toe bends.</source>
            <extracomment>Page 246: step 4 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Ajoute la bosse de l’os de la cheville et un ongle. Dessine un petit pli là où le gros orteil se plie.</translation>
        </message>
        <message>
            <source>Press the - button. Finish with a line above the heel for its strong cord, a line along the top of the foot and short strokes above the arch.</source>
            <extracomment>Page 247: step 5 of 5</extracomment>
            <translation>Appuie sur -. Termine par une ligne au-dessus du talon pour le tendon, une ligne le long du dessus du pied et de petits traits au-dessus de la voûte.</translation>
        </message>
        <message>
            <source>the circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cercles</translation>
        </message>
        <message>
            <source>the floor</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sol</translation>
        </message>
        <message>
            <source>the leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la jambe</translation>
        </message>
        <message>
            <source>the slope</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pente</translation>
        </message>
        <message>
            <source>the back of the leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’arrière de la jambe</translation>
        </message>
        <message>
            <source>the sole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la semelle</translation>
        </message>
        <message>
            <source>the front of the leg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’avant de la jambe</translation>
        </message>
        <message>
            <source>the top of the foot</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le dessus du pied</translation>
        </message>
        <message>
            <source>the bump of the ankle bone</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la bosse de la cheville</translation>
        </message>
        <message>
            <source>the toenail</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ongle</translation>
        </message>
        <message>
            <source>the crease</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pli</translation>
        </message>
        <message>
            <source>the line above the heel</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne au-dessus du talon</translation>
        </message>
        <message>
            <source>the line along the top</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du dessus</translation>
        </message>
        <message>
            <source>the short strokes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petits traits</translation>
        </message>
    </context>
    <context>
        <name>lesson-44</name>
        <message>
            <source>Today: lips. With a thin pen, draw light guides: a wide, flat Oval tool oval for the lips to fit in, a line across the middle and a short upright line through its centre.</source>
            <extracomment>Page 248: step 1 of 6</extracomment>
            <translation>Aujourd’hui : une bouche. Avec un stylo fin, trace des guides légers : un ovale large et plat à l’outil Ovale où tiennent les lèvres, une ligne en travers au milieu et une petite ligne debout au centre.</translation>
        </message>
        <message>
            <source>With the Pen, sketch the top lip as three soft shapes: a small ball in the middle and a long oval on each side. The bottom lip is two fuller ovals.</source>
            <extracomment>Page 249: step 2 of 6</extracomment>
            <translation>Avec le Stylo, esquisse la lèvre du haut en trois formes douces : une petite boule au milieu et un long ovale de chaque côté. La lèvre du bas, c’est deux ovales plus gros.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the line where the lips meet, from corner to corner. It dips down a little under the ball in the middle.</source>
            <extracomment>Page 250: step 3 of 6</extracomment>
            <translation>Appuie sur +. Dessine la ligne où les lèvres se touchent, d’un coin à l’autre. Elle descend un peu sous la boule du milieu.</translation>
        </message>
        <message>
            <source>Draw the top edge of the upper lip. It rises from each corner to two soft peaks with a small dip between them.</source>
            <extracomment>Page 251: step 4 of 6</extracomment>
            <translation>Dessine le bord du haut de la lèvre supérieure. Il monte de chaque coin vers deux bosses douces, avec un petit creux entre elles.</translation>
        </message>
        <message>
            <source>Draw the lower lip as one wide, round curve from corner to corner, a little fuller than the top lip. Then rub out the guides with the Eraser.</source>
            <extracomment>Page 252: step 5 of 6</extracomment>
            <translation>Dessine la lèvre du bas en une grande courbe ronde d’un coin à l’autre, un peu plus grosse que celle du haut. Puis efface les guides avec la Gomme.</translation>
        </message>
        <message>
            <source>Press the - button for two short lines up from the peaks, a small fold at each corner and a shadow below the lower lip. Last, pick the pink for fine lines on the lips.</source>
            <extracomment>Page 253: step 6 of 6</extracomment>
            <translation>Appuie sur - pour deux petites lignes qui montent des bosses, un petit pli à chaque coin et une ombre sous la lèvre du bas. Pour finir, prends le rose pour de fines lignes sur les lèvres.</translation>
        </message>
        <message>
            <source>the flat oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale plat</translation>
        </message>
        <message>
            <source>the line across</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne en travers</translation>
        </message>
        <message>
            <source>the upright line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne debout</translation>
        </message>
        <message>
            <source>the three soft shapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les trois formes douces</translation>
        </message>
        <message>
            <source>the two fuller ovals</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les deux ovales plus gros</translation>
        </message>
        <message>
            <source>the line where the lips meet</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne entre les lèvres</translation>
        </message>
        <message>
            <source>the top edge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord du haut</translation>
        </message>
        <message>
            <source>the lower lip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la lèvre du bas</translation>
        </message>
        <message>
            <source>the short lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petites lignes</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les plis</translation>
        </message>
        <message>
            <source>the shadow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ombre</translation>
        </message>
        <message>
            <source>the fine lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes fines</translation>
        </message>
    </context>
    <context>
        <name>lesson-45</name>
        <message>
            <source>Today: an eye. With a thin pen, draw light guides: a big Oval tool circle for the eyeball, a line across it and one down its middle.</source>
            <extracomment>Page 254: step 1 of 5</extracomment>
            <translation>Aujourd’hui : un œil. Avec un stylo fin, trace des guides légers : un grand cercle à l’outil Ovale pour le globe, une ligne qui le traverse et une qui descend au milieu.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the lids: a high arch on top and a flatter curve below, meeting in a point at each side. Add the eyebrow.</source>
            <extracomment>Page 255: step 2 of 5</extracomment>
            <translation>Appuie sur +. Dessine les paupières : un arc haut dessus et une courbe plus plate dessous, qui se rejoignent en pointe de chaque côté. Ajoute le sourcil.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the iris, a circle tucked under the top lid, and an Oval tool pupil in its middle.</source>
            <extracomment>Page 256: step 3 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine l’iris, un cercle un peu caché sous la paupière du haut, et une pupille à l’outil Ovale en son milieu.</translation>
        </message>
        <message>
            <source>Draw the fold well above the top lid, and a thin line under the bottom lid. Add the tiny round corner by the nose.</source>
            <extracomment>Page 257: step 4 of 5</extracomment>
            <translation>Dessine le pli bien au-dessus de la paupière du haut, et une ligne fine sous la paupière du bas. Ajoute le petit coin rond près du nez.</translation>
        </message>
        <message>
            <source>Colour the pupil black, leaving a white spot. Add short curved lashes on both lids. Last, pick the light blue for lines in the iris.</source>
            <extracomment>Page 258: step 5 of 5</extracomment>
            <translation>Colorie la pupille en noir, en laissant un point blanc. Ajoute de petits cils courbés sur les deux paupières. Pour finir, prends le bleu clair pour des lignes dans l’iris.</translation>
        </message>
        <message>
            <source>the big circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le grand cercle</translation>
        </message>
        <message>
            <source>the line across</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne en travers</translation>
        </message>
        <message>
            <source>the line down its middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the high arch</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’arc haut</translation>
        </message>
        <message>
            <source>the flatter curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la courbe plus plate</translation>
        </message>
        <message>
            <source>the eyebrow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sourcil</translation>
        </message>
        <message>
            <source>the iris</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’iris</translation>
        </message>
        <message>
            <source>the pupil</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la pupille</translation>
        </message>
        <message>
            <source>the fold</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pli</translation>
        </message>
        <message>
            <source>the thin line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne fine</translation>
        </message>
        <message>
            <source>the tiny round corner</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le petit coin rond</translation>
        </message>
        <message>
            <source>the lashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cils</translation>
        </message>
        <message>
            <source>the lines in the iris</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes dans l’iris</translation>
        </message>
    </context>
    <context>
        <name>lesson-46</name>
        <message>
            <source>Today: a pair of eyes. With a thin pen, draw light guides: a long eye line and a short line down the middle. Mark off three equal parts: the eyes go in the outer two.</source>
            <extracomment>Page 259: step 1 of 5</extracomment>
            <translation>Aujourd’hui : deux yeux. Avec un stylo fin, trace des guides légers : une longue ligne des yeux et une petite ligne qui descend au milieu. Partage-la en trois parts égales : les yeux vont dans celles des bouts.</translation>
        </message>
        <message>
            <source>Press the + button. Draw an almond shape in each outer part: a high arch on top and a flatter curve below. The inner corners point towards the middle.</source>
            <extracomment>Page 260: step 2 of 5</extracomment>
            <translation>Appuie sur +. Dessine une amande dans chaque part du bout : un arc haut dessus et une courbe plus plate dessous. Les coins intérieurs pointent vers le milieu.</translation>
        </message>
        <message>
            <source>Draw the irises with their tops tucked under the lids. Use the Oval tool for a small pupil in each. Both eyes look the same way.</source>
            <extracomment>Page 261: step 3 of 5</extracomment>
            <translation>Dessine les iris, le haut un peu caché sous les paupières. Avec l’outil Ovale, fais une petite pupille dans chacun. Les deux yeux regardent du même côté.</translation>
        </message>
        <message>
            <source>Draw a fold above each eye and the eyebrows over them. Add a tiny round corner at each inner end, and two soft lines down from the brows for the nose.</source>
            <extracomment>Page 262: step 4 of 5</extracomment>
            <translation>Dessine un pli au-dessus de chaque œil et les sourcils au-dessus. Ajoute un petit coin rond à chaque bout intérieur, et deux lignes douces qui descendent des sourcils pour le nez.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Fill the pupils black, each with a white spot in the same place. Add a few curved lashes on the outer half of each top lid.</source>
            <extracomment>Page 263: step 5 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Remplis les pupilles de noir, avec un point blanc au même endroit dans chacune. Ajoute quelques cils courbés sur la moitié extérieure de chaque paupière du haut.</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne des yeux</translation>
        </message>
        <message>
            <source>the marks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits</translation>
        </message>
        <message>
            <source>the line down the middle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the almond shapes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les amandes</translation>
        </message>
        <message>
            <source>the irises</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les iris</translation>
        </message>
        <message>
            <source>the pupils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pupilles</translation>
        </message>
        <message>
            <source>the folds</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les plis</translation>
        </message>
        <message>
            <source>the eyebrows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les sourcils</translation>
        </message>
        <message>
            <source>the tiny corners</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petits coins</translation>
        </message>
        <message>
            <source>the soft lines for the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes douces du nez</translation>
        </message>
        <message>
            <source>the lashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cils</translation>
        </message>
    </context>
    <context>
        <name>lesson-47</name>
        <message>
            <source>Today: a nose. With a thin pen, draw light guides: three Oval tool circles, the middle one bigger, and a middle, a brow and a base line.</source>
            <extracomment>Page 264: step 1 of 5</extracomment>
            <translation>Aujourd’hui : un nez. Avec un stylo fin, trace des guides légers : trois cercles à l’outil Ovale, celui du milieu plus grand, puis les lignes du milieu, des sourcils et de la base.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the inner ends of the eyebrows. Let each one curve down into a side of the nose, down to the circles.</source>
            <extracomment>Page 265: step 2 of 5</extracomment>
            <translation>Appuie sur +. Dessine le bout des sourcils côté nez. Fais descendre chacun en courbe pour former un côté du nez, jusqu’aux cercles.</translation>
        </message>
        <message>
            <source>Draw round the wings, following the side circles. Draw the sides of the round tip and a small curve under it.</source>
            <extracomment>Page 266: step 3 of 5</extracomment>
            <translation>Dessine les ailes du nez en suivant les cercles des côtés. Trace les côtés du bout rond et une petite courbe dessous.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Draw the nostrils, two curved shapes leaning in on either side of the tip, and fill them in.</source>
            <extracomment>Page 267: step 4 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Dessine les narines, deux formes courbes penchées vers le bout, une de chaque côté, et remplis-les.</translation>
        </message>
        <message>
            <source>Press the - button. Shade one side of the nose and under the wings with short lines. Add a crease in each wing and the groove below.</source>
            <extracomment>Page 268: step 5 of 5</extracomment>
            <translation>Appuie sur -. Ombre un côté du nez et le dessous des ailes avec de petits traits. Ajoute un pli dans chaque aile et le creux en dessous.</translation>
        </message>
        <message>
            <source>the circles</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cercles</translation>
        </message>
        <message>
            <source>the middle line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the brow line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne des sourcils</translation>
        </message>
        <message>
            <source>the base line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne de base</translation>
        </message>
        <message>
            <source>the sides of the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les côtés du nez</translation>
        </message>
        <message>
            <source>the wings</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les ailes</translation>
        </message>
        <message>
            <source>the sides of the round tip</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les côtés du bout rond</translation>
        </message>
        <message>
            <source>the small curve</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la petite courbe</translation>
        </message>
        <message>
            <source>the nostrils</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les narines</translation>
        </message>
        <message>
            <source>the short lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petits traits</translation>
        </message>
        <message>
            <source>the creases</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les plis</translation>
        </message>
        <message>
            <source>the groove</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le creux</translation>
        </message>
    </context>
    <context>
        <name>lesson-48</name>
        <message>
            <source>Today: a girl's portrait. With a thin pen, draw light guides as in the Face lesson: an egg with a centre line, the eye, nose and mouth lines, and a line for the shoulders.</source>
            <extracomment>Page 269: step 1 of 5</extracomment>
            <translation>Aujourd’hui : le portrait d’une fille. Avec un stylo fin, trace des guides légers comme pour le Visage : un œuf avec une ligne au milieu, les lignes des yeux, du nez et de la bouche, et une ligne pour les épaules.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the cheeks and a small, soft chin over the egg. Add the neck, a round collar and the shoulders sloping out to the sides.</source>
            <extracomment>Page 270: step 2 of 5</extracomment>
            <translation>Appuie sur +. Dessine les joues et un petit menton tout doux sur l’œuf. Ajoute le cou, un col rond et les épaules qui descendent vers les côtés.</translation>
        </message>
        <message>
            <source>Draw the long hair: a round top above the egg, a fringe on the forehead and two long locks over the shoulders. Rub out the shoulder lines under them with the Eraser.</source>
            <extracomment>Page 271: step 3 of 5</extracomment>
            <translation>Dessine les cheveux longs : un haut bien rond au-dessus de l’œuf, une frange sur le front et deux longues mèches sur les épaules. Efface les lignes des épaules dessous avec la Gomme.</translation>
        </message>
        <message>
            <source>Press the - button. Put the eyes on the eye line, one eye's width apart, and add the brows. Draw a small nose on the nose line and a smile on the mouth line.</source>
            <extracomment>Page 272: step 4 of 5</extracomment>
            <translation>Appuie sur -. Place les yeux sur la ligne des yeux, écartés d’un œil, et ajoute les sourcils. Dessine un petit nez sur la ligne du nez et un sourire sur celle de la bouche.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Fill in the pupils and add lashes. Pick the pink for a bow on her hair and dots on her dress. Last, in black, strands in the hair.</source>
            <extracomment>Page 273: step 5 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Remplis les pupilles et ajoute des cils. Prends le rose pour un nœud dans ses cheveux et des pois sur sa robe. Pour finir, en noir, des mèches.</translation>
        </message>
        <message>
            <source>the egg</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’œuf</translation>
        </message>
        <message>
            <source>the centre line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du milieu</translation>
        </message>
        <message>
            <source>the eye, nose and mouth lines</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les lignes des yeux, du nez et de la bouche</translation>
        </message>
        <message>
            <source>the line for the shoulders</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne des épaules</translation>
        </message>
        <message>
            <source>the chin</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le menton</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cou</translation>
        </message>
        <message>
            <source>the collar</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le col</translation>
        </message>
        <message>
            <source>the shoulders</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les épaules</translation>
        </message>
        <message>
            <source>the long hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cheveux longs</translation>
        </message>
        <message>
            <source>the eyes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les yeux</translation>
        </message>
        <message>
            <source>the brows</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les sourcils</translation>
        </message>
        <message>
            <source>the nose</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nez</translation>
        </message>
        <message>
            <source>the smile</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le sourire</translation>
        </message>
        <message>
            <source>the pupils and lashes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pupilles et les cils</translation>
        </message>
        <message>
            <source>the bow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le nœud</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les pois</translation>
        </message>
        <message>
            <source>the strands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les mèches</translation>
        </message>
    </context>
    <context>
        <name>lesson-49</name>
        <message>
            <source>Today: an ear. With a thin pen, draw light guides: an Oval tool oval for the ear and a small circle for the ear hole. Add the eye line along its top and the nose line along its bottom.</source>
            <extracomment>Page 274: step 1 of 5</extracomment>
            <translation>Aujourd’hui : une oreille. Avec un stylo fin, trace des guides légers : un ovale à l’outil Ovale pour l’oreille et un petit cercle pour le trou. Ajoute la ligne des yeux en haut et celle du nez en bas.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the outer rim like a big backwards C, down to a soft lobe. Add the hairline and the jaw in front, and the back of the head down to the neck.</source>
            <extracomment>Page 275: step 2 of 5</extracomment>
            <translation>Appuie sur +. Dessine le bord extérieur comme un grand C à l’envers, jusqu’à un lobe tout doux. Devant, la limite des cheveux et la mâchoire ; derrière, l’arrière de la tête jusqu’au cou.</translation>
        </message>
        <message>
            <source>Rub out the big oval and the lines with the Eraser. Draw a second line just inside the rim. Inside that, draw the curved ridge that splits in two at the top, like the letter Y.</source>
            <extracomment>Page 276: step 3 of 5</extracomment>
            <translation>Efface le grand ovale et les lignes avec la Gomme. Trace une deuxième ligne juste à l’intérieur du bord. Dedans, dessine le pli courbé qui se sépare en deux en haut, comme un Y.</translation>
        </message>
        <message>
            <source>Add the small flap at the front of the ear and the hollow of the ear hole. Below the hole, draw the curve of the bowl and a little bump across from the flap.</source>
            <extracomment>Page 277: step 4 of 5</extracomment>
            <translation>Ajoute le petit rabat à l’avant de l’oreille et le creux du trou. Sous le trou, dessine la courbe du bol et une petite bosse en face du rabat.</translation>
        </message>
        <message>
            <source>Rub out the last circle with the Eraser. Fill the ear hole black and shade the hollow with a few short strokes. Your ear is done!</source>
            <extracomment>Page 278: step 5 of 5</extracomment>
            <translation>Efface le dernier cercle avec la Gomme. Remplis le trou de noir et ombre le creux avec quelques petits traits. Ton oreille est finie !</translation>
        </message>
        <message>
            <source>the oval</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’ovale</translation>
        </message>
        <message>
            <source>the small circle</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le petit cercle</translation>
        </message>
        <message>
            <source>the eye line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne des yeux</translation>
        </message>
        <message>
            <source>the nose line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la ligne du nez</translation>
        </message>
        <message>
            <source>the outer rim</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le bord extérieur</translation>
        </message>
        <message>
            <source>the hairline</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la limite des cheveux</translation>
        </message>
        <message>
            <source>the jaw</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la mâchoire</translation>
        </message>
        <message>
            <source>the back of the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>l’arrière de la tête</translation>
        </message>
        <message>
            <source>the second line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la deuxième ligne</translation>
        </message>
        <message>
            <source>the curved ridge</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le pli courbé</translation>
        </message>
        <message>
            <source>the small flap</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le petit rabat</translation>
        </message>
        <message>
            <source>the hollow</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le creux</translation>
        </message>
        <message>
            <source>the curve of the bowl</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la courbe du bol</translation>
        </message>
        <message>
            <source>the little bump</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la petite bosse</translation>
        </message>
        <message>
            <source>the ear hole</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le trou de l’oreille</translation>
        </message>
        <message>
            <source>the short strokes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les petits traits</translation>
        </message>
    </context>
    <context>
        <name>lesson-50</name>
        <message>
            <source>Today: a person. With a thin pen, draw light guides: an Oval tool head at the top, and a tall line beside it with a mark every head's height.</source>
            <extracomment>Page 279: step 1 of 5</extracomment>
            <translation>Aujourd’hui : une personne. Avec un stylo fin, trace des guides légers : une tête à l’outil Ovale en haut, et à côté une grande ligne avec un trait à chaque hauteur de tête.</translation>
        </message>
        <message>
            <source>Draw a stick figure: the spine, shoulders as wide as two heads side by side, hips, arms and legs. Put dots at the joints: elbows at the waist.</source>
            <extracomment>Page 280: step 2 of 5</extracomment>
            <translation>Dessine un bonhomme bâton : le dos, des épaules larges comme deux têtes, les hanches, les bras et les jambes. Mets des points aux articulations : les coudes à la taille.</translation>
        </message>
        <message>
            <source>Press the + button. Draw the hair, the face with its ears and the neck. Add a T-shirt with a collar, short sleeves and a loose hem.</source>
            <extracomment>Page 281: step 3 of 5</extracomment>
            <translation>Appuie sur +. Dessine les cheveux, le visage avec les oreilles, et le cou. Ajoute un T-shirt avec un col, des manches courtes et un bas un peu large.</translation>
        </message>
        <message>
            <source>Draw the arms out of the sleeves, with open hands, thumbs in front. Add the shorts, then the legs down to the ankles.</source>
            <extracomment>Page 282: step 4 of 5</extracomment>
            <translation>Dessine les bras qui sortent des manches, avec les mains ouvertes, les pouces devant. Ajoute le short, puis les jambes jusqu’aux chevilles.</translation>
        </message>
        <message>
            <source>Rub out the guides with the Eraser. Add the shoes, and the eyes, nose and mouth. Last, pick the red for stripes on the T-shirt.</source>
            <extracomment>Page 283: step 5 of 5</extracomment>
            <translation>Efface les guides avec la Gomme. Ajoute les chaussures, les yeux, le nez et la bouche. Pour finir, prends le rouge pour des rayures sur le T-shirt.</translation>
        </message>
        <message>
            <source>the head</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la tête</translation>
        </message>
        <message>
            <source>the tall line</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>la grande ligne</translation>
        </message>
        <message>
            <source>the marks</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les traits</translation>
        </message>
        <message>
            <source>the spine</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le dos</translation>
        </message>
        <message>
            <source>the shoulders and hips</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les épaules et les hanches</translation>
        </message>
        <message>
            <source>the arms and legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bras et les jambes</translation>
        </message>
        <message>
            <source>the dots</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les points</translation>
        </message>
        <message>
            <source>the hair</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les cheveux</translation>
        </message>
        <message>
            <source>the face</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le visage</translation>
        </message>
        <message>
            <source>the neck</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le cou</translation>
        </message>
        <message>
            <source>the T-shirt</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le T-shirt</translation>
        </message>
        <message>
            <source>the arms</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les bras</translation>
        </message>
        <message>
            <source>the hands</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les mains</translation>
        </message>
        <message>
            <source>the shorts</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>le short</translation>
        </message>
        <message>
            <source>the legs</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les jambes</translation>
        </message>
        <message>
            <source>the shoes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les chaussures</translation>
        </message>
        <message>
            <source>the eyes, nose and mouth</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les yeux, le nez et la bouche</translation>
        </message>
        <message>
            <source>the stripes</source>
            <extracomment>A part of the drawing, as the coach names it: &quot;Nearly: %1 is missing.&quot;</extracomment>
            <translation>les rayures</translation>
        </message>
    </context>
</TS>
