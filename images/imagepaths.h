#pragma once

class QString;

// True when the text is a drive-letter path ("C:", "C:\\dir\\file.png",
// "d:/a/b/"): a letter, a colon, then segments introduced by "\\" or "/"
// that start with no white space and hold none of \ / : * ? < > " |.
bool isWindowsPath(const QString &text);

// True when the text contains a web address with a lower-case http or https
// scheme, a dotted host ending in a label of two or more letters and a "/"
// after the host. The match is not anchored: the address may sit anywhere.
bool isWebUrl(const QString &text);

// The local paths the "Set Image" window accepts: drive-letter paths
// everywhere, and off Windows also absolute paths of the platform ("/...").
bool isLocalImagePath(const QString &text);

// The path as a URL reference for Markdown and the page: "/"-separated
// paths keep their form, spaces and non-ASCII characters become percent
// escapes ("/a/my pic.png" -> "/a/my%20pic.png").
QString percentEncodedReference(const QString &path);

// A file's path as a URL reference: "%", "#" and "?" are part of the file's
// name, not escapes, a fragment or a query, so they are escaped before the
// rest is encoded ("/a/shot #1.png" -> "/a/shot%20%231.png").
QString filePathReference(const QString &path);

// The reference as a Markdown link destination: parentheses are escaped,
// since an unbalanced one would end the link early.
QString markdownLinkDestination(const QString &reference);
