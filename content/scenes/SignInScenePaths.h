/*
 * Repeats as plain strings the object names given in addSignInPanel() and addSignUpPanel(), so a
 * renamed or re-parented widget still compiles and shows up only when a path is looked up.
 */
#pragma once
// Paths (for the automation console and the self-play) of the sign-in scene's widgets.
namespace content::paths {

inline constexpr const char* signInEmail = "Canvas/PanelSignIn/EmailField";
inline constexpr const char* signInPassword = "Canvas/PanelSignIn/PasswordField";
inline constexpr const char* signInButton = "Canvas/PanelSignIn/LoginButton";
inline constexpr const char* signInEmailError = "Canvas/PanelSignIn/EmailErrorText";
inline constexpr const char* signInPasswordError = "Canvas/PanelSignIn/PasswordErrorText";
inline constexpr const char* rememberMe = "Canvas/PanelSignIn/RememberToggle";
inline constexpr const char* openSignUp = "Canvas/PanelSignIn/RegisterButton";
// The e-mail field is called MailField here but EmailField on the sign-in panel, while the error
// line has the same name on both.
inline constexpr const char* signUpEmail = "Canvas/PanelSignUp/MailField";
inline constexpr const char* signUpPassword = "Canvas/PanelSignUp/PasswordField";
inline constexpr const char* signUpUserName = "Canvas/PanelSignUp/NicknameField";
inline constexpr const char* signUpButton = "Canvas/PanelSignUp/CreateButton";
inline constexpr const char* signUpEmailError = "Canvas/PanelSignUp/EmailErrorText";
// The popup as a whole, whose appearance marks a finished sign-up; the next path is the button
// inside it.
inline constexpr const char* signUpDone = "Canvas/PanelSignUp/succsPoppup";
inline constexpr const char* signUpDoneOk = "Canvas/PanelSignUp/succsPoppup/OkButton";

}  // namespace content::paths
