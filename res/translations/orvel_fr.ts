<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Entrez une expression </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Insérez un nombre ici </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Insérez un opérateur ici </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Côte à côte '%s'  </translation>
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
        <translation>Symbole inconnu '%s'</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>'(' manquante</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>')' manquante</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>'(' et ')' manquantes</translation>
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
        <translation>Argument incorrect rencontré.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Aucun programme n'a pu ouvrir la page d'aide. Ouvrez-la dans un navigateur web :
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
        <translation>Rubriques d'aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Conserver l&apos;historique</translation>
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
        <translation>Premier plan : oui / non</translation>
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
        <translation>À propos d'Orvel</translation>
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
        <translation>Site web :</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Contact :</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 les auteurs d'Orvel.
Fourni tel quel, sans garantie.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Écrire au support</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Aller au site web</translation>
    </message>
</context>
</TS>
