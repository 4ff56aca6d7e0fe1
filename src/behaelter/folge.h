#pragma once
// The abstract sequence with a cursor on which the containers and the merge walk are built.
// The element type differs per container (a string node of ty_Baum, a record number of
// ty_Nexus), so the element operations live in the containers; the cursor operations are here.
class ty_Folge {
public:
    virtual ~ty_Folge() = default;

    virtual void naechster() = 0;
    virtual void vorheriger() = 0;
    virtual void leere(bool mitInhalt) = 0;
    // Deletes the current element; the cursor moves to the next one.
    virtual void loescheAktuellen() = 0;
    // Cursor := the first element.
    virtual void geheZumErsten() = 0;
    virtual bool amEnde() const = 0;
    virtual bool istLeer() const = 0;
};
