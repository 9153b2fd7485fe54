<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Saisissez une expression    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Nombre manquant   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Opérateur manquant </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> « %s » consécutifs  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Fonction inconnue</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Constante inconnue</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Symbole inconnu « %s »</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>Il manque « ( »</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>Il manque « ) »</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>Il manque « ( » et « ) »</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Division par zéro !</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Un argument non valide a été rencontré.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Aucun programme n’a pu ouvrir la page d’aide. Ouvrez-la dans un navigateur web :
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Expression trop longue</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponentiel</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Rubriques d’aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Conserver l’historique</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Ingénieur</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Grouper les chiffres</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Maj+C</translation>
    </message>
</context>
<context>
    <name>COrvelDlg</name>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Résultat (Entrée)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, %s sélectionné</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Trop long pour être collé</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Historique non conservé</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Premier plan : oui / non</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>À propos d’Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>cliquez ici</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Contact :</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 les auteurs d’Orvel.
Fourni tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Écrire au support</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Aller au site web</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel, version %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>Petite calculatrice pour expressions saisies au clavier</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>calculatrice;calculette;mathématiques;maths;calcul;arithmétique;expression;formule;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel est une calculatrice de bureau, petite et rapide, pour les expressions saisies au clavier. Saisissez une expression telle que 2*(3+4)^2, appuyez sur Entrée et lisez la valeur. Quand une expression est erronée, Orvel dit en quelques mots ce qui manque et sélectionne l’endroit fautif, pour que la correction puisse être saisie aussitôt.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Elle connaît les quatre opérations de base, le pourcentage, les puissances, les racines et les parenthèses, quinze fonctions comme sin, log et abs, et quatorze constantes nommées comme pi et e. Les angles s’expriment en degrés ou en radians ; les résultats sont arrondis automatiquement ou à un nombre fixe de chiffres et écrits en décimal, en octal, en hexadécimal ou en notation exponentielle. La petite fenêtre peut rester au-dessus de toutes les autres.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>La commande orvel-eval utilise le même moteur de calcul depuis un terminal ou un script.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Calculatrice pour expressions saisies au clavier</translation>
    </message>
</context>
</TS>
