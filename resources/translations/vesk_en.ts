<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Edit</name>
    <message numerus="yes">
        <location line="+10" />
        <source>Revert to the original file?
The %n edit(s) made since the file was opened will be lost; Undo can not bring them back.</source>
        <translation>
            <numerusform>Revert to the original file?
%n edit made since the file was opened will be lost; Undo can not bring it back.</numerusform>
            <numerusform>Revert to the original file?
The %n edits made since the file was opened will be lost; Undo can not bring them back.</numerusform>
        </translation>
    </message>
    </context>
</TS>