/*
 * Describes the two requests behind the notification settings: one posts the chosen kinds of
 * events, the other the address to verify. Each is a constant that names its script, form fields,
 * status field and a text for each reply code; what the player sees on a reply is decided by the
 * screen that sends it.
 */
#include "screens/start/notification_requests.h"

namespace taldris::requests {
namespace {

std::vector<FormField> kindFields() {
    constexpr std::array names{"notifications1", "notifications2", "notifications3", "notifications4",
                               "notifications5", "notifications6", "notifications7"};
    std::vector<FormField> fields;
    // The size before the append is the index of the matching type: "notifications1" takes index 0
    // and "notifications7" index 6. Both lists must therefore keep the same order.
    for (const char* name : names) fields.emplace_back(name, notificationTypes.at(fields.size()));
    return fields;
}

void logVerifiedAddress(Vek_Handler& game, const Reply& /*reply*/) {
    game.services().log.write("NotificationsVerifyRequest - Success: " + game.emailCheck);
}

}  // namespace

const Request NotificationsUpdate{
    .name = "NotificationsUpdate",
    .script = "notifications_update",
    .status = &Vek_Handler::NotificationsUpdateStatus,
    .form = kindFields(),
    .outcomes = {{successCode, "Success"},
                 {2, "Case did not find the uID"},
                 {3, "Case security code not good"},
                 {anyOtherCode, "Problem with data"}},
};

// The codes are this script's own: 2 and 3 have the opposite meanings in `NotificationsUpdate`, so
// reactions cannot be shared between the two.
const Request NotificationsVerify{
    .name = "NotificationsVerify",
    .script = "notifications_verify",
    .status = &Vek_Handler::NotificationsVerifyStatus,
    .form = {{"notificationEmail", &Vek_Handler::emailCheck}},
    .read = logVerifiedAddress,
    .outcomes = {{successCode, ""},
                 {2, "Case security code not good"},
                 {3, "Case did not find the uID"},
                 {4, "Check your email"},
                 {5, "Email sent please check in spam"},
                 {anyOtherCode, "Problem with data"}},
};

}  // namespace taldris::requests
