#include "surfaces/editorsurface.h"

EditorSurface::EditorSurface(QObject *parent)
    : QObject(parent)
{
}

EditorSurface::~EditorSurface() = default;
