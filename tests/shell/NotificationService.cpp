/*
 * Plays a desktop's notification service for the tests: it starts a private dbus-daemon, connects
 * to it, registers an object there and asks for the service's name. The constructor does this on
 * the calling thread and only then starts a thread that runs the Service's own main context, where
 * GDBus hands each call to answer. Notify is answered by a timer, which notes the text for shown
 * to read from the test's thread.
 */
#include "NotificationService.h"

#include <gio/gio.h>

#include <mutex>
#include <stdexcept>
#include <thread>

namespace game::test {
namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// GDBus turns away calls whose name or argument types do not fit this, so answer can treat the one
// method left over as Notify and read its arguments unchecked.
constexpr const char* kInterface = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="Notify">
    <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
  </method>
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
    <arg type="s" direction="out"/>
  </method>
  <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  <method name="CloseNotification"><arg type="u" direction="in"/></method>
</interface></node>)";

}  // namespace

// GDBus, the timers and the thread keep plain pointers to this object, so it must stay at one
// address until the thread is joined.
struct NotificationService::Service {
    double delay;
    std::string refusal;
    GMainContext* context = g_main_context_new();
    GMainLoop* loop = g_main_loop_new(context, FALSE);
    GDBusConnection* connection = nullptr;
    guint registration = 0;
    // Guards shown alone: delay and refusal are set before the thread starts and not changed
    // after.
    mutable std::mutex mutex;
    std::vector<std::string> shown;
    std::thread thread;

    void answer(GDBusMethodInvocation* invocation, const std::string& method, GVariant* parameters) {
        if (method == "GetServerInformation") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "test", "test", "1", "1.2"));
        } else if (method == "GetCapabilities") {
            const char* capabilities[] = {"body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
        } else if (method == "CloseNotification") {
            g_dbus_method_invocation_return_value(invocation, nullptr);
        } else {
            const char* body = nullptr;
            // Argument 4, counted from 0, is the body; &s only borrows it from the message, hence
            // the copy that the timer can keep.
            g_variant_get_child(parameters, 4, "&s", &body);
            const std::string text = body;
            // In milliseconds, so 0.5 becomes 500. A timer instead of a sleep leaves the loop free
            // for other calls meanwhile.
            GSource* later = g_timeout_source_new(static_cast<guint>(delay * 1000));
            // The callback must be a plain function and can capture nothing, so what it needs
            // travels in this, which the source deletes when it is destroyed.
            struct Answer {
                Service* service;
                GDBusMethodInvocation* invocation;
                std::string text;
            };
            g_source_set_callback(
                later,
                [](gpointer data) {
                    const auto* answer = static_cast<Answer*>(data);
                    if (!answer->service->refusal.empty()) {
                        g_dbus_method_invocation_return_dbus_error(answer->invocation,
                                                                   "org.freedesktop.Notifications.Refused",
                                                                   answer->service->refusal.c_str());
                        return G_SOURCE_REMOVE;
                    }
                    {
                        // Noted before the reply is sent, so a client that has its answer can
                        // count on finding the text in shown.
                        const std::scoped_lock lock(answer->service->mutex);
                        answer->service->shown.push_back(answer->text);
                    }
                    g_dbus_method_invocation_return_value(answer->invocation, g_variant_new("(u)", 1U));
                    return G_SOURCE_REMOVE;
                },
                new Answer{this, invocation, text}, [](gpointer data) { delete static_cast<Answer*>(data); });
            g_source_attach(later, context);
            g_source_unref(later);
        }
    }
};

NotificationService::NotificationService(double delay, std::string refusal)
    : bus_({"dbus-daemon", "--session", "--nofork", "--print-address=1"}), service_(std::make_unique<Service>()) {
    eventually([&] {
        const std::string said = bus_.output();
        // A line without its end may be an address read only in part.
        if (said.find('\n') == std::string::npos) return false;
        address_ = said.substr(0, said.find('\n'));
        return true;
    });
    if (address_.empty()) throw std::runtime_error("no session bus: " + bus_.output());
    service_->delay = delay;
    service_->refusal = std::move(refusal);

    // GDBus delivers an object's calls to the context that is the thread's default at
    // registration; without this they would go to one that the thread below does not run.
    g_main_context_push_thread_default(service_->context);
    GError* error = nullptr;
    service_->connection = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (service_->connection == nullptr) throw std::runtime_error(error->message);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    static const GDBusInterfaceVTable kAnswers{
        .method_call = [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                          GVariant* parameters, GDBusMethodInvocation* invocation,
                          gpointer service) { static_cast<Service*>(service)->answer(invocation, method, parameters); },
        .get_property = nullptr,
        .set_property = nullptr,
        .padding = {}};
    // Registered before the name is asked for, so whoever sees the name finds the object behind
    // it.
    service_->registration = g_dbus_connection_register_object(service_->connection, kPath, node->interfaces[0],
                                                               &kAnswers, service_.get(), nullptr, nullptr);
    g_dbus_node_info_unref(node);
    GVariant* reply = g_dbus_connection_call_sync(
        service_->connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", kName, 4U), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    if (reply == nullptr) throw std::runtime_error(error->message);
    g_variant_unref(reply);
    // A context has one owner at a time, so it is given up here before the new thread pushes it.
    g_main_context_pop_thread_default(service_->context);
    service_->thread = std::thread([service = service_.get()] {
        g_main_context_push_thread_default(service->context);
        g_main_loop_run(service->loop);
        g_main_context_pop_thread_default(service->context);
    });
}

NotificationService::~NotificationService() {
    // By the loop itself, which may not have begun to run yet.
    g_main_context_invoke(
        service_->context,
        [](gpointer loop) {
            // A quit called directly would be lost if g_main_loop_run came after it; queued in the
            // context, it waits for the loop.
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        service_->loop);
    // Once joined, no call or timer is running in the Service, so its parts can be taken down.
    service_->thread.join();
    g_dbus_connection_unregister_object(service_->connection, service_->registration);
    g_dbus_connection_close_sync(service_->connection, nullptr, nullptr);
    g_object_unref(service_->connection);
    g_main_loop_unref(service_->loop);
    g_main_context_unref(service_->context);
}

std::vector<std::string> NotificationService::shown() const {
    const std::scoped_lock lock(service_->mutex);
    return service_->shown;
}

}  // namespace game::test
