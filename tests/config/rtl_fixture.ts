<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Configuration</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>מרחק מתצוגה</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>קישור</translation>
    </message>
</context>
</TS>
