#pragma once

// The kind of a GameNotification: the three refusals of a purchase and the
// get-more-gold offer.
enum typeNotification {
    NOTICE_NOT_ENOUGH_COINS = 0,
    NOTICE_OVER_MAX = 1,
    NOTICE_ALREADY_ENABLED = 2,
    NOTICE_GET_MORE_GOLD = 3,
};

// Every notice carries this tag; the store's reward callback finds an open
// get-more-gold notice by it.
constexpr int NOTICE_TAG = 7000;
