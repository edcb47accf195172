<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>CoachLayer</name>
    <message>
        <source>Step lines</source>
        <translation>Lignes de l’étape</translation>
    </message>
</context>
<context>
    <name>CoachVerdict</name>
    <message>
        <source>Draw the step first.</source>
        <translation>Dessine d’abord cette étape.</translation>
    </message>
    <message>
        <source>Three stars! Your lines match the page.</source>
        <translation>Trois étoiles ! Tes traits sont comme sur la page.</translation>
    </message>
    <message>
        <source>Three stars! You drew %1 just right.</source>
        <translation>Trois étoiles ! Tu as parfaitement dessiné %1.</translation>
    </message>
    <message>
        <source>Nearly: %1 is missing.</source>
        <translation>Presque ! Il manque encore %1.</translation>
    </message>
    <message>
        <source>Try again: %1 is missing.</source>
        <translation>Essaie encore : il manque %1.</translation>
    </message>
    <message>
        <source>Nearly: a line %1 is missing.</source>
        <translation>Presque ! Il manque encore un trait %1.</translation>
    </message>
    <message>
        <source>Try again: a line %1 is missing.</source>
        <translation>Essaie encore : il manque un trait %1.</translation>
    </message>
    <message>
        <source>Try again: follow the shape on the page.</source>
        <translation>Essaie encore : suis la forme de la page.</translation>
    </message>
    <message>
        <source>Nearly: some of your lines are not on the page.</source>
        <translation>Presque ! Certains de tes traits ne sont pas sur la page.</translation>
    </message>
    <message>
        <source>Nearly: follow the lines on the page more closely.</source>
        <translation>Presque ! Suis les traits de la page de plus près.</translation>
    </message>
    <message>
        <source>at the top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>at the top</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>at the top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>on the left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>au milieu</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>at the bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>at the bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>at the bottom right</source>
        <translation>en bas à droite</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
</context>
<context>
    <name>DeviceModule</name>
    <message>
        <source>Printing is not available: a part of Doodlewise is missing.

Please install Doodlewise again.</source>
        <translation>Impossible d’imprimer : il manque une partie de Doodlewise.

Installe Doodlewise une nouvelle fois.</translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>Your drawing could not be saved as &quot;%1&quot;.</source>
        <translation>Ton dessin n’a pas pu être enregistré sous « %1 ».</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>General Information</source>
        <translation>Pour commencer</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Ce qu’il faut à l’ordinateur</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Quoi de neuf ?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Aide et contact</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Utiliser et partager</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Autres logiciels</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>This help text could not be read.</source>
        <translation>Ce texte d’aide n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>IndexWindow</name>
    <message>
        <source>Lessons 1 to 10</source>
        <translation>Leçons 1 à 10</translation>
    </message>
    <message>
        <source>Lessons 11 to 20</source>
        <translation>Leçons 11 à 20</translation>
    </message>
    <message>
        <source>Lessons 21 to 30</source>
        <translation>Leçons 21 à 30</translation>
    </message>
    <message>
        <source>Lessons 31 to 40</source>
        <translation>Leçons 31 à 40</translation>
    </message>
    <message>
        <source>Lessons 41 to 50</source>
        <translation>Leçons 41 à 50</translation>
    </message>
    <message>
        <source>Doodlewise - Lessons</source>
        <translation>Doodlewise - Leçons</translation>
    </message>
    <message>
        <source>Lesson %1: %2</source>
        <translation>Leçon %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Dog</source>
        <translation>Chien</translation>
    </message>
    <message>
        <source>3D characters</source>
        <translation>Lettres en 3D</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Fusée</translation>
    </message>
    <message>
        <source>Tumbler</source>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Botte</translation>
    </message>
    <message>
        <source>3D shapes</source>
        <translation>Formes en 3D</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Cadeau</translation>
    </message>
    <message>
        <source>Fruit bowl</source>
        <translation>Coupe de fruits</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Fille</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Poisson</translation>
    </message>
    <message>
        <source>Kite</source>
        <translation>Cerf-volant</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Glaçons</translation>
    </message>
    <message>
        <source>Basket</source>
        <translation>Panier</translation>
    </message>
    <message>
        <source>Hedgehog</source>
        <translation>Hérisson</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>Skateboard</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Oiseau</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Garçon</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>Clôture</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Immeubles</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Boîte aux lettres</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>Monstre</translation>
    </message>
    <message>
        <source>Baseball</source>
        <translation>Balle de baseball</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Ours</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Wishing well</source>
        <translation>Puits à souhaits</translation>
    </message>
    <message>
        <source>Brick wall</source>
        <translation>Mur de briques</translation>
    </message>
    <message>
        <source>Rug</source>
        <translation>Tapis</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montagnes</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Visage</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Pied</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Lèvres</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Œil</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Yeux</translation>
    </message>
    <message>
        <source>Nose</source>
        <translation>Nez</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>Oreille</translation>
    </message>
    <message>
        <source>Human figure</source>
        <translation>Personnage</translation>
    </message>
</context>
<context>
    <name>LessonCoach</name>
    <message>
        <source>The steps of this lesson could not be read, so the drawing cannot be checked.</source>
        <translation>Les étapes de cette leçon n’ont pas pu être lues, alors le dessin ne peut pas être vérifié.</translation>
    </message>
</context>
<context>
    <name>LessonHandout</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Doodlewise - Lesson %1 steps</source>
        <translation>Doodlewise - Leçon %1, les étapes</translation>
    </message>
    <message>
        <source>Lesson %1 steps</source>
        <translation>Leçon %1, les étapes</translation>
    </message>
</context>
<context>
    <name>LessonPageWindow</name>
    <message>
        <source>Use the provided examples and instructions to perform basic drawing practice in the area above.  Once you understand the lesson use pencil and paper to work through the lesson again.</source>
        <translation>Entraîne-toi en haut avec les images et les consignes. Quand tu as compris la leçon, refais-la avec un crayon et du papier.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&lt; Previous Page</source>
        <translation>&lt; Page précédente</translation>
    </message>
    <message>
        <source>Next Page &gt;</source>
        <translation>Page suivante &gt;</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>- Lighter</source>
        <translation>- Plus clair</translation>
    </message>
    <message>
        <source>+ Darker</source>
        <translation>+ Plus foncé</translation>
    </message>
    <message>
        <source>Pen Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Lesson page</source>
        <translation>Page de la leçon</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Zone de dessin</translation>
    </message>
    <message>
        <source>Clear drawing</source>
        <translation>Effacer le dessin</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Return to index</source>
        <translation>Retour au sommaire</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Plus clair</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Plus foncé</translation>
    </message>
    <message>
        <source>Pen colors</source>
        <translation>Couleurs du stylo</translation>
    </message>
    <message>
        <source>Pen size</source>
        <translation>Taille du stylo</translation>
    </message>
    <message>
        <source>Bigger pen</source>
        <translation>Stylo plus gros</translation>
    </message>
    <message>
        <source>Smaller pen</source>
        <translation>Stylo plus fin</translation>
    </message>
    <message>
        <source>Drawing tool</source>
        <translation>Outil de dessin</translation>
    </message>
    <message>
        <source>Doodlewise - Lesson %1</source>
        <translation>Doodlewise - Leçon %1</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Check My Drawing</source>
        <translation>Vérifier mon dessin</translation>
    </message>
    <message>
        <source>Stars for how the step on the page came out</source>
        <translation>Des étoiles pour dire si l’étape est réussie</translation>
    </message>
    <message>
        <source>Save your drawing before you leave Lesson %1?</source>
        <translation>Enregistrer ton dessin avant de quitter la leçon %1 ?</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Clear Drawing Space</source>
        <translation>Effacer la zone de dessin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Return to Index</source>
        <translation>Retour au sommaire</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Smaller Pen</source>
        <translation>Stylo plus fin</translation>
    </message>
    <message>
        <source>Bigger Pen</source>
        <translation>Stylo plus gros</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Doodlewise &amp;Help</source>
        <translation>&amp;Aide de Doodlewise</translation>
    </message>
    <message>
        <source>&amp;About Doodlewise</source>
        <translation>À &amp;propos de Doodlewise</translation>
    </message>
    <message>
        <source>Check My Drawing</source>
        <translation>&amp;Vérifier mon dessin</translation>
    </message>
    <message>
        <source>Show Step Lines</source>
        <translation>&amp;Montrer les lignes de l’étape</translation>
    </message>
    <message>
        <source>Print Lesson Steps…</source>
        <translation>Imprimer les étapes de la leçon…</translation>
    </message>
</context>
<context>
    <name>PageArea</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>This page could not be read.</source>
        <translation>Cette page n’a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>PageLoader</name>
    <message>
        <source>Resources not found.  Please reinstall from original download. [702]</source>
        <translation>Les pages des leçons sont introuvables. Installe Doodlewise une nouvelle fois. [702]</translation>
    </message>
    <message>
        <source>Unable to open resources. [703]</source>
        <translation>Impossible d’ouvrir les pages des leçons. [703]</translation>
    </message>
</context>
<context>
    <name>PenSizeButtons</name>
    <message>
        <source>Pen size %1</source>
        <translation>Taille du stylo %1</translation>
    </message>
</context>
<context>
    <name>PracticeSheet</name>
    <message>
        <source>Lesson %1</source>
        <translation>Leçon %1</translation>
    </message>
    <message>
        <source>Continue your drawing practice below.</source>
        <translation>Continue à t’entraîner ici en dessous.</translation>
    </message>
    <message>
        <source>Doodlewise - Lesson %1 practice sheet</source>
        <translation>Doodlewise - Leçon %1, feuille d’exercice</translation>
    </message>
    <message>
        <source>Lesson %1 practice sheet</source>
        <translation>Leçon %1, feuille d’exercice</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>Software developed by %1.</source>
        <translation>Logiciel créé par %1.</translation>
    </message>
    <message>
        <source>Interface graphics, lessons and artwork by %1.</source>
        <translation>Images, leçons et dessins : %1.</translation>
    </message>
    <message>
        <source>%1 %2, copyright © 2026 %3. All rights reserved. Lesson pages may be printed for the learner&apos;s own practice.</source>
        <translation>%1 %2, copyright © 2026 %3. Tous droits réservés. Les pages des leçons peuvent être imprimées pour s’entraîner.</translation>
    </message>
    <message>
        <source>%1 %2 – drawing lessons. Copyright © 2026 %3. All rights reserved.</source>
        <translation>%1 %2 – leçons de dessin. Copyright © 2026 %3. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>This screen is smaller than %1 needs, so everything is shown smaller to fit. Some words may be hard to read. On a bigger screen, %1 is shown at its normal size.</source>
        <translation>Cet écran est plus petit que ce qu’il faut à %1 : tout est donc affiché en plus petit, et certains mots seront difficiles à lire. Sur un plus grand écran, %1 s’affiche en taille normale.</translation>
    </message>
</context>
<context>
    <name>SketchCanv</name>
    <message>
        <source>Lesson %1</source>
        <translation>Leçon %1</translation>
    </message>
</context>
<context>
    <name>SystemRequirement</name>
    <message>
        <source>This program requires %1 %2 or higher.</source>
        <translation>Ce logiciel a besoin de %1 %2 ou plus récent.</translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c’est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>it is a link to a folder, not to a file</source>
        <translation>c’est un lien vers un dossier, pas vers un fichier</translation>
    </message>
    <message>
        <source>it is a link to a device, not to a file</source>
        <translation>c’est un lien vers un périphérique, pas vers un fichier</translation>
    </message>
    <message>
        <source>it is a link to a pipe, not to a file</source>
        <translation>c’est un lien vers un tube, pas vers un fichier</translation>
    </message>
    <message>
        <source>it is a link to a socket, not to a file</source>
        <translation>c’est un lien vers un socket, pas vers un fichier</translation>
    </message>
    <message>
        <source>it is a link to something that is not a file</source>
        <translation>c’est un lien vers quelque chose qui n’est pas un fichier</translation>
    </message>
    <message>
        <source>it is a link to something that is not there</source>
        <translation>c’est un lien vers quelque chose qui n’existe pas</translation>
    </message>
</context>
</TS>
