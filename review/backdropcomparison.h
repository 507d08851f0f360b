#ifndef SARNOVA_BACKDROPCOMPARISON_H
#define SARNOVA_BACKDROPCOMPARISON_H

class QImage;

// What changed between two renders of the backdrop of the same size.
struct BackdropComparison {
    int changedPixels = 0;         // pixels that differ in any channel
    bool alphaPreserved = true;    // no pixel changed its alpha
    bool borderTransparent = true; // the outermost rows and columns have alpha 0 in both
};

// Compares a and b pixel by pixel; both must be ARGB32 images of one size.
BackdropComparison compareBackdropRenders(const QImage &a, const QImage &b);

#endif // SARNOVA_BACKDROPCOMPARISON_H
