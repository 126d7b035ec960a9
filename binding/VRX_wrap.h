// The JNI exports behind the native methods of the Java class VRXJNI (default
// package). Each converts its arguments, calls one Ace operation and converts
// the result. Java holds an Ace as an opaque long handle; 0 stands for no
// object, and every export given 0 returns its "none" result at once. No C++
// exception reaches Java, and strings reach it as valid modified UTF-8.
// "None" is -1 for an int result, null for a string and '#' for a character,
// except that Ace_Open gives 0 for the handle 0, and Ace_Open and
// Ace_GetReadQuality give 0 for a null path. A path that names no file (an
// unpaired surrogate, a NUL) fails as an unopenable one does: "Unable to
// open ..." on standard error, and -1 (Ace_GetReadQuality still runs its
// later steps, as for any file it cannot open). An operation abandoned (out
// of memory), in the export or in the Ace operation, says so on standard
// error ("ERROR: Ace_NAME: ...") and gives its none result (Ace_Open: -1;
// Ace_GetAlignedCharacters: null).
#pragma once

#include <jni.h>

#ifdef __cplusplus
extern "C" {
#endif

// Object life.
JNIEXPORT jlong JNICALL Java_VRXJNI_new_1Ace(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_VRXJNI_delete_1Ace(JNIEnv*, jclass, jlong);

// Reading the assembly, contig counts, sizes and names.
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1size(JNIEnv*, jclass, jlong);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1ContigNum(JNIEnv*, jclass, jlong);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1Open(JNIEnv*, jclass, jlong, jstring);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1ReadContigBatch(JNIEnv*, jclass, jlong);
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1Close(JNIEnv*, jclass, jlong);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetNumReads(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetContigSize(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jstring JNICALL Java_VRXJNI_Ace_1GetContigName(JNIEnv*, jclass, jlong, jint);

// Read qualities and aligned read characters.
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetReadQuality(JNIEnv*, jclass, jlong, jstring);
JNIEXPORT jchar JNICALL Java_VRXJNI_Ace_1GetAlignedCharacter(JNIEnv*, jclass, jlong, jint, jint,
                                                             jint);
JNIEXPORT jstring JNICALL Java_VRXJNI_Ace_1GetAlignedCharacters(JNIEnv*, jclass, jlong, jint, jint,
                                                                jint, jint);

// Per-column arrays: Compute for a contig, Get by column index.
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeTemplateCoverage(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetTemplateCoverage(JNIEnv*, jclass, jlong, jint);
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeBadTemplateCoverage(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetBadTemplateCoverage(JNIEnv*, jclass, jlong, jint);
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeTemplateSpan(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetTemplateSpan(JNIEnv*, jclass, jlong, jint);
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeCoverage(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetCoverage(JNIEnv*, jclass, jlong, jint);
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeQuality(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetQuality(JNIEnv*, jclass, jlong, jint);
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeHQDescrepency(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetHQDescrepency(JNIEnv*, jclass, jlong, jint);

// End points of wrongly oriented templates.
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeBadTemplateEndPoints(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetNumBadTemplates(JNIEnv*, jclass, jlong);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetRStart1(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetRStart2(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetREnd1(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetREnd2(JNIEnv*, jclass, jlong, jint);

// Read depth split into WGS and BAC reads.
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeWGSBACCoverage(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetBACCoverage(JNIEnv*, jclass, jlong, jint);
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetWGSCoverage(JNIEnv*, jclass, jlong, jint);

#ifdef __cplusplus
}
#endif
