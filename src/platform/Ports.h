// The ports between the engine and a user interface. The engine calls these services;
// the front end (GUI, command line, or a test fake) installs the implementations.
// Every text crossing a port is CP932 bytes, zero-terminated.
#pragma once

#include <cstdint>

// Message box type bits: buttons in the low nibble, icon in the next one.
namespace BoxType {
enum : int {
    Ok = 0x00,
    OkCancel = 0x01,
    AbortRetryIgnore = 0x02,
    YesNoCancel = 0x03,
    YesNo = 0x04,
    RetryCancel = 0x05,
    ButtonsMask = 0x0F,
    IconStop = 0x10,
    IconQuestion = 0x20,
    IconExclamation = 0x30,
    IconInformation = 0x40,
    IconMask = 0xF0,
};
}

// The button a message box answers.
namespace BoxAnswer {
enum : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}

// Status bar: pane 0 prompts and status texts, panes 1 to 4 the counters, pane 5 the keyword.
class IStatusPanes {
public:
    virtual ~IStatusPanes() = default;
    virtual void SetPaneText(const char* text, int pane) = 0;
};

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // Shows the text with the buttons and icon of type (BoxType bits); answers a BoxAnswer.
    virtual int Show(const char* text, int type) = 0;
    // The information sound played before a message.
    virtual void Beep() = 0;
};

// What one step of the message pump found in the queue.
enum class PumpEvent {
    None,   // the queue was empty
    Escape, // an Esc key press (taken off the queue, not dispatched)
    Close,  // a close request (taken off the queue and dropped)
    Other,  // anything else, already dispatched by the pump
};

class IMessagePump {
public:
    virtual ~IMessagePump() = default;
    // Takes at most one queued message; dispatches it unless it is Esc or a close request.
    virtual PumpEvent PumpOne() = 0;
};

// Pixel width of a text in the result list's font; used for the row tab stops.
class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;
    virtual int TextWidth(const char* text, int length) = 0;
};

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
};

// The services a front end installs. Missing ones fall back to headless defaults:
// panes discard text, boxes answer the first button, the pump finds nothing,
// texts measure 8 pixels per byte, the screen is 1024 x 768.
struct UiServices {
    IStatusPanes* panes = nullptr;
    IMessageBox* box = nullptr;
    IMessagePump* pump = nullptr;
    ITextMeasure* measure = nullptr;
    IScreen* screen = nullptr;
};

// Installs the front end's services; answers the ones that were installed before.
UiServices InstallUiServices(const UiServices& services);

IStatusPanes& Panes();
IMessageBox& MessageBoxPort();
IMessagePump& Pump();
ITextMeasure& TextMeasure();
IScreen& Screen();
