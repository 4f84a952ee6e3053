#include "mainwindow/iconartwork.h"

namespace IconArtwork {

namespace {

QString drawing(const QString &body)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">")
           + body + QStringLiteral("</svg>");
}

} // namespace

QString heading(int level)
{
    return drawing(QStringLiteral(
                       "<path d=\"M2 4h3v6.5h7V4h3v16h-3v-6.5H5V20H2z\" fill=\"%1\"/>"
                       "<text x=\"16.2\" y=\"20\" font-family=\"sans-serif\" font-weight=\"bold\" "
                       "font-size=\"11\" fill=\"%1\">%2</text>")
                       .arg(QStringLiteral("%1"), QString::number(level)));
}

QString saveAs()
{
    return drawing(QStringLiteral(
        "<path d=\"M3 3h12l3 3v5h-2V7l-2-2H5v14h6v2H3z\" fill=\"%1\"/>"
        "<rect x=\"7\" y=\"5\" width=\"6\" height=\"4\" fill=\"%1\"/>"
        "<path d=\"M13 21l.6-3.4 6.4-6.4 2.8 2.8-6.4 6.4z\" fill=\"%1\"/>"));
}

QString pasteAsText()
{
    return drawing(QStringLiteral(
        "<path d=\"M8 3h8v3H8z\" fill=\"%1\"/>"
        "<path d=\"M6 4H4v18h16V4h-2v2h2v14H6V6h2z\" fill=\"%1\"/>"
        "<path d=\"M8 9h8v2.2h-2.9V18h-2.2v-6.8H8z\" fill=\"%1\"/>"));
}

QString exportMenu()
{
    return drawing(QStringLiteral(
        "<path d=\"M4 4h8v2H6v12h12v-6h2v8H4z\" fill=\"%1\"/>"
        "<path d=\"M14 3h7v7l-2.5-2.5-5 5-2-2 5-5z\" fill=\"%1\"/>"));
}

QString sidebarShown()
{
    return drawing(QStringLiteral(
        "<rect x=\"2\" y=\"3.5\" width=\"20\" height=\"17\" rx=\"3\" fill=\"none\" "
        "stroke=\"%1\" stroke-width=\"1.8\"/>"
        "<path d=\"M5 3.5h4v17H5a3 3 0 0 1-3-3v-11a3 3 0 0 1 3-3z\" fill=\"%1\"/>"));
}

QString sidebarHidden()
{
    return drawing(QStringLiteral(
        "<rect x=\"2\" y=\"3.5\" width=\"20\" height=\"17\" rx=\"3\" fill=\"none\" "
        "stroke=\"%1\" stroke-width=\"1.8\"/>"
        "<path d=\"M9 3.5v17\" stroke=\"%1\" stroke-width=\"1.8\"/>"));
}

QString inlineCode()
{
    return drawing(QStringLiteral(
        "<path d=\"M8 7l-5 5 5 5M16 7l5 5-5 5M13.5 5l-3 14\" fill=\"none\" stroke=\"%1\" "
        "stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"));
}

QString codeBlock()
{
    return drawing(QStringLiteral(
        "<rect x=\"1.5\" y=\"2.5\" width=\"21\" height=\"19\" rx=\"2.5\" fill=\"none\" "
        "stroke=\"%1\" stroke-width=\"1.6\"/>"
        "<path d=\"M9 8.5L5.5 12 9 15.5M15 8.5l3.5 3.5-3.5 3.5M13 7l-2 10\" fill=\"none\" stroke=\"%1\" "
        "stroke-width=\"1.8\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"));
}

QString formula()
{
    return drawing(QStringLiteral(
        "<path d=\"M18 6V3.5H5.5l7 8.5-7 8.5H18V18\" fill=\"none\" stroke=\"%1\" stroke-width=\"2.2\" "
        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"));
}

} // namespace IconArtwork
