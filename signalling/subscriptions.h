// The list of watched SIP contacts: one presence record per contact, the state of our own
// subscription to each, and the watcher (if any) that subscribed to our presence through it.
#pragma once

#include "LiveLib.h"
#include "SipStack.h"

class subscriptions {
public:
    subscriptions();
    ~subscriptions();
    subscriptions(const subscriptions&) = delete;
    subscriptions& operator=(const subscriptions&) = delete;

    void init(int count, char** names, void* owner);
    int checkToNotify();
    void stopOutSubscriptions(void* agent);
    int removeOutSubscriptionRequest(int subscriptionId);
    int removeInSubscription(int notifyId);
    void setOutSubscriptionState(eXosip_event_t* event);
    void setOutSubscriptionNotification(eXosip_event_t* event);
    int addInSubscriptionRequest(eXosip_event_t* event, int* index);

    presence* records() { return list; }
    int size() const { return count; }

private:
    presence* list;
    int count;
    void* owner;
};
