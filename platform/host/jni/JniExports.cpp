// The library's entry points for a Java VM: the load hook, which makes the VM the host bridge's
// backend, and the natives of the host's helper class. Each native copies its arguments on the
// calling thread (JNI references belong to it) and hands over to Natives, which runs the work on
// the main thread.
#include <jni.h>

#include "host/Natives.h"
#include "host/RendererEntry.h"
#include "host/SocialNatives.h"
#include "host/jni/JniHost.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    static host::JniHost instance(vm);
    host::HostBridge::setBackend(&instance);
    return JNI_VERSION_1_4;
}

// The renderer's surface is ready (on the renderer thread, the engine's main thread).
JNIEXPORT void JNICALL Java_com_qel_veltaro_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                    jint height) {
    host::RendererEntry::init(width, height);
}

JNIEXPORT void JNICALL Java_com_qel_veltaro_UtilityHelper_nativeOnFinishDialog(JNIEnv*, jclass, jlong value,
                                                                               jint a, jint b) {
    host::Natives::onFinishDialog(value, a, b);
}

JNIEXPORT void JNICALL Java_com_qel_veltaro_UtilityHelper_nativeSendBuyItemToServer(JNIEnv* env, jclass,
                                                                                    jstring a, jstring b,
                                                                                    jstring c) {
    host::Natives::sendBuyItemToServer(host::JniHost::toString(env, a), host::JniHost::toString(env, b),
                                       host::JniHost::toString(env, c));
}

JNIEXPORT void JNICALL Java_com_qel_veltaro_UtilityHelper_nativeResetDealing(JNIEnv*, jclass) {
    host::Natives::resetDealing();
}

JNIEXPORT void JNICALL Java_com_qel_veltaro_UtilityHelper_nativeSetupDealing(JNIEnv*, jclass) {
    host::Natives::setupDealing();
}

JNIEXPORT void JNICALL Java_com_qel_veltaro_UtilityHelper_nativeSetupNotSuccess(JNIEnv*, jclass) {
    host::Natives::setupNotSuccess();
}

JNIEXPORT void JNICALL Java_com_qel_veltaro_UtilityHelper_nativeSendSourceDownload(JNIEnv* env, jclass,
                                                                                   jstring text) {
    host::Natives::sendSourceDownload(host::JniHost::toString(env, text));
}

JNIEXPORT void JNICALL Java_com_qel_veltaro_UtilityHelper_nativeSendReferrer(JNIEnv* env, jclass,
                                                                             jstring text) {
    host::Natives::sendReferrer(host::JniHost::toString(env, text));
}

// The host's Facebook connector.
JNIEXPORT void JNICALL Java_com_qel_social_FacebookConnector_nativeValidInitFace(JNIEnv* env, jclass,
                                                                                 jint result, jstring token) {
    host::SocialNatives::validInitFace(result, host::JniHost::toString(env, token));
}

JNIEXPORT void JNICALL Java_com_qel_social_FacebookConnector_nativeSetTokenFacebook(JNIEnv* env, jclass,
                                                                                    jstring token) {
    host::SocialNatives::setTokenFacebook(host::JniHost::toString(env, token));
}

JNIEXPORT void JNICALL Java_com_qel_social_FacebookConnector_nativeLoginFacebookFail(JNIEnv*, jclass) {
    host::SocialNatives::loginFacebookFail();
}

JNIEXPORT void JNICALL Java_com_qel_social_FacebookConnector_nativeLoadDataUserDone(JNIEnv* env, jclass,
                                                                                    jstring name, jstring id,
                                                                                    jstring avatar,
                                                                                    jstring link) {
    host::SocialNatives::loadDataUserDone(
        host::JniHost::toString(env, name), host::JniHost::toString(env, id),
        host::JniHost::toString(env, avatar), host::JniHost::toString(env, link));
}

JNIEXPORT void JNICALL Java_com_qel_social_FacebookConnector_getProfileOwner(JNIEnv*, jclass) {
    host::SocialNatives::getProfileOwner();
}

// The host's messaging-service authorisation.
JNIEXPORT void JNICALL Java_com_qel_social_VedoVedoze_nativeVedoVedozeComplete(JNIEnv* env, jclass,
                                                                               jstring code, jint error) {
    host::SocialNatives::vuriComplete(host::JniHost::toString(env, code), error);
}

JNIEXPORT void JNICALL Java_com_qel_social_VedoVedoze_nativeValidConnectedInit(JNIEnv* env, jclass,
                                                                               jint result, jstring code) {
    host::SocialNatives::vuriValidConnectedInit(result, host::JniHost::toString(env, code));
}

JNIEXPORT void JNICALL Java_com_qel_social_VedoVedoze_nativeVuriCancelAuthen(JNIEnv*, jclass) {
    host::SocialNatives::vuriCancelAuthen();
}

}  // extern "C"
