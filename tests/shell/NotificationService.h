#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/Process.h"

namespace game::test {

/// A desktop's notification service, on a session bus of its own, that notes the text of each notification.
class NotificationService {
public:
    /// It answers each notification after so many seconds, with that error where one is given.
    explicit NotificationService(double delay = 0, std::string refusal = "");
    ~NotificationService();
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    /// The value for DBUS_SESSION_BUS_ADDRESS.
    [[nodiscard]] const std::string& address() const { return address_; }
    /// The texts of those answered so far.
    [[nodiscard]] std::vector<std::string> shown() const;

    struct Service;

private:
    Process bus_;
    std::string address_;
    std::unique_ptr<Service> service_;
};

}  // namespace game::test
