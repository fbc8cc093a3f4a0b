// --pdf: one view's channel list of a database written as the window prints it, with no window at all.
#pragma once

struct EditorOptions;

// Reads options.file, writes options.pdf and returns the exit status: 0 written; 1 with the file and the
// reason on standard error, and nothing written, when the file cannot be read, the view does not exist
// or is an empty favourite list, or the PDF cannot be written.
int writeViewPdf(const EditorOptions& options);
