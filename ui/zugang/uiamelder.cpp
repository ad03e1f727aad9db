#include "ui/zugang/uiamelder.h"

#include <QWidget>
#include <QWindow>
#include <atomic>

namespace {

using TWirtHolen = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);

// The functions of uiautomationcore.dll, looked up once: UiaRaiseNotificationEvent may be missing.
struct TUiaFunktionen {
    TUiaMelder::TMelden Melden = nullptr;
    TWirtHolen Wirt = nullptr;
};

const TUiaFunktionen& Funktionen() {
    static const TUiaFunktionen funktionen = [] {
        TUiaFunktionen f;
        HMODULE dll = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!dll) return f;
        // GetProcAddress hands every function as FARPROC; these two have the signatures named.
        f.Melden = reinterpret_cast<TUiaMelder::TMelden>(
            reinterpret_cast<void*>(GetProcAddress(dll, "UiaRaiseNotificationEvent")));
        f.Wirt = reinterpret_cast<TWirtHolen>(reinterpret_cast<void*>(GetProcAddress(dll, "UiaHostProviderFromHwnd")));
        return f;
    }();
    return funktionen;
}

// The main window as the source of a notification: a server-side provider with nothing of its own, over the host
// provider of the window's handle, so that a reader finds the window that speaks (NVDA speaks only the foreground
// program's notifications) and takes its name and the rest from the window's other providers.
class TFensterQuelle final : public IRawElementProviderSimple {
public:
    explicit TFensterQuelle(HWND hwnd) : hwnd_(hwnd) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objekt) override {
        if (!objekt) return E_INVALIDARG;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *objekt = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *objekt = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++bezuege_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG bleibt = --bezuege_;
        if (bleibt == 0) delete this;
        return bleibt;
    }

    // Called on the window's thread, which Qt has made an apartment of its own (OleInitialize).
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* optionen) override {
        if (!optionen) return E_INVALIDARG;
        *optionen = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** muster) override {
        if (!muster) return E_INVALIDARG;
        *muster = nullptr;
        return S_OK;
    }
    // Empty: the window's host provider and Qt's answer every property.
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* wert) override {
        if (!wert) return E_INVALIDARG;
        VariantInit(wert);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** wirt) override {
        if (!wirt) return E_INVALIDARG;
        *wirt = nullptr;
        return Funktionen().Wirt ? Funktionen().Wirt(hwnd_, wirt) : S_OK;
    }

private:
    ~TFensterQuelle() = default;

    HWND hwnd_;
    std::atomic<ULONG> bezuege_{1};
};

BSTR Bstr(const QString& text) {
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), static_cast<UINT>(text.size()));
}

}  // namespace

TUiaMeldung UiaMeldung(TAnsageArt art) {
    switch (art) {
        case TAnsageArt::Spielbeginn: return {TUiaArt::Other, TUiaVerarbeitung::ImportantAll, L"Morvex.Spielbeginn"};
        case TAnsageArt::Zug: return {TUiaArt::ActionCompleted, TUiaVerarbeitung::ImportantAll, L"Morvex.Zug"};
        case TAnsageArt::Ablehnung:
            return {TUiaArt::ActionAborted, TUiaVerarbeitung::ImportantAll, L"Morvex.Ablehnung"};
        case TAnsageArt::Ende: return {TUiaArt::ActionCompleted, TUiaVerarbeitung::ImportantAll, L"Morvex.Ende"};
        case TAnsageArt::Auswahl: return {TUiaArt::ActionCompleted, TUiaVerarbeitung::MostRecent, L"Morvex.Auswahl"};
        // After the start sentence and the focused cell, which it must not cut off.
        case TAnsageArt::Beschreibung: return {TUiaArt::Other, TUiaVerarbeitung::All, L"Morvex.Beschreibung"};
        case TAnsageArt::Auskunft: break;
    }
    return {TUiaArt::Other, TUiaVerarbeitung::MostRecent, L"Morvex.Auskunft"};
}

TUiaMelder::TUiaMelder(QWidget& fenster) : fenster_(fenster), melden_(Funktionen().Melden) {}

TUiaMelder::~TUiaMelder() {
    if (quelle_) quelle_->Release();
}

void TUiaMelder::Melden(const QString& text, TAnsageArt art) {
    if (!melden_) return;
    // The window's handle, without making one: before the window exists nobody can hear it.
    const QWindow* fenster = fenster_.window()->windowHandle();
    if (!fenster) return;
    const auto hwnd = reinterpret_cast<HWND>(fenster->winId());
    if (!quelle_ || hwnd != hwnd_) {
        if (quelle_) quelle_->Release();
        quelle_ = new TFensterQuelle(hwnd);
        hwnd_ = hwnd;
    }
    const TUiaMeldung meldung = UiaMeldung(art);
    BSTR anzeige = Bstr(text);
    BSTR aktivitaet = SysAllocString(meldung.Aktivitaet);
    melden_(quelle_, static_cast<int>(meldung.Art), static_cast<int>(meldung.Verarbeitung), anzeige, aktivitaet);
    SysFreeString(anzeige);
    SysFreeString(aktivitaet);
}
