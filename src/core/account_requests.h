#pragma once

#include "core/reply_keys.h"
#include "core/request.h"

namespace taldris {

// The keys of the user load, all of them required but the e-mail address.
const ReplyKeys& userKeys();

}  // namespace taldris

// The requests that bind the device to an account and bring the account and its country onto it.
namespace taldris::requests {

extern const Request PostGameRegisterData;
// Replaces the account and premium block, and the stored token record, by the server's figures.
extern const Request PostGameLoadUserData;
// Posts the account and premium block. It has no status: `Vek_Handler::isOut` tells whether one is under way.
extern const Request PostGameTokensUpdateData;

// These four share `connectDataStatus`, which their caller zeroes.
extern const Request PostGameConnectData;
extern const Request PostGameLoadAccountData;
extern const Request PostGameForgotDataStep1;
extern const Request PostGameForgotDataStep2;

extern const Request PostGameGenerateRandomNames;
extern const Request PostGameJoinWorld;
extern const Request CountryGetData;
extern const Request LeaderTotalResetData;
extern const Request GetGameVersionData;

}  // namespace taldris::requests
