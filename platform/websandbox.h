#pragma once

// QtWebEngine's renderer sandbox refuses to start for the root user. Only in
// that case is the sandbox switched off; ordinary users keep it.
// Call before the first web view is created.
void disableWebEngineSandboxForRoot();
