#ifndef SARNOVA_VERIFICATION_H
#define SARNOVA_VERIFICATION_H

struct PreviewSession;

// Runs the event loop for ms milliseconds: timers, repaints and the web
// page's work go on while the caller waits.
void pumpEvents(int ms);

// The --verify run: drives the live window through its checks, writes
// verification.json and news-rendered.html into the working directory and
// returns 0 when every counted check passed, else 2; 4 when either file
// could not be written whole, whatever the checks gave.
int runVerification(const PreviewSession &session);

#endif // SARNOVA_VERIFICATION_H
