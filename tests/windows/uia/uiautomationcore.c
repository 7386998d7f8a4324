/* A stand-in for UIAutomationCore.dll under Wine, whose own raises no notification and
 * says no client listens. It says a client listens, gives out no provider, and writes
 * each notification, the name and value of each focused element, and the name and new
 * value of each element whose value or text changes, to the file named by
 * BUKVOLAZ_UIA_LOG, a line each in UTF-8:
 *   notification <kind> <processing> <text>
 *   focus <name> | <value>
 *   value <name> | <value>
 * It exports all that Qt's Windows plugin resolves from the real one. */
#define COBJMACROS
#include <windows.h>

#include <ole2.h>
#include <uiautomationcore.h>

#include <stdio.h>

#define UIA_FOCUS_CHANGED_EVENT 20005
#define UIA_TEXT_CHANGED_EVENT 20015
#define UIA_NAME_PROPERTY 30005
#define UIA_VALUE_VALUE_PROPERTY 30045
#define UIA_VALUE_PATTERN 10002

/* IValueProvider, which MinGW-w64's headers lack. */
typedef struct ValueProvider ValueProvider;
typedef struct {
    HRESULT(STDMETHODCALLTYPE* QueryInterface)(ValueProvider*, REFIID, void**);
    ULONG(STDMETHODCALLTYPE* AddRef)(ValueProvider*);
    ULONG(STDMETHODCALLTYPE* Release)(ValueProvider*);
    HRESULT(STDMETHODCALLTYPE* SetValue)(ValueProvider*, LPCWSTR);
    HRESULT(STDMETHODCALLTYPE* get_Value)(ValueProvider*, BSTR*);
    HRESULT(STDMETHODCALLTYPE* get_IsReadOnly)(ValueProvider*, BOOL*);
} ValueProviderVtbl;
struct ValueProvider {
    const ValueProviderVtbl* lpVtbl;
};
static const GUID IID_ValueProvider = {
    0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};

static void write_line(const char* what, const WCHAR* text)
{
    char path[MAX_PATH];
    if (!GetEnvironmentVariableA("BUKVOLAZ_UIA_LOG", path, sizeof path))
        return;
    FILE* log = fopen(path, "ab");
    if (!log)
        return;
    char utf8[4096] = "";
    WideCharToMultiByte(CP_UTF8, 0, text ? text : L"", -1, utf8, sizeof utf8, NULL, NULL);
    fprintf(log, "%s%s\n", what, utf8);
    fclose(log);
}

static const char* kind_name(int kind)
{
    static const char* names[] = {"ItemAdded", "ItemRemoved", "ActionCompleted", "ActionAborted",
                                  "Other"};
    return kind >= 0 && kind < 5 ? names[kind] : "?";
}

static const char* processing_name(int processing)
{
    static const char* names[] = {"ImportantAll", "ImportantMostRecent", "All", "MostRecent",
                                  "CurrentThenMostRecent"};
    return processing >= 0 && processing < 5 ? names[processing] : "?";
}

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening(void)
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND hwnd, WPARAM wparam, LPARAM lparam, void* provider)
{
    (void)hwnd, (void)wparam, (void)lparam, (void)provider;
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND hwnd, void** provider)
{
    (void)hwnd;
    *provider = NULL;
    return E_NOTIMPL;
}

/* Writes the element's name and its value as its Value pattern gives it. */
static void write_element(const char* what, IRawElementProviderSimple* provider)
{
    VARIANT name;
    VariantInit(&name);
    IRawElementProviderSimple_GetPropertyValue(provider, UIA_NAME_PROPERTY, &name);
    BSTR value = NULL;
    IUnknown* pattern = NULL;
    if (SUCCEEDED(
            IRawElementProviderSimple_GetPatternProvider(provider, UIA_VALUE_PATTERN, &pattern)) &&
        pattern) {
        ValueProvider* values = NULL;
        if (SUCCEEDED(IUnknown_QueryInterface(pattern, &IID_ValueProvider, (void**)&values))) {
            values->lpVtbl->get_Value(values, &value);
            values->lpVtbl->Release(values);
        }
        IUnknown_Release(pattern);
    }
    WCHAR line[2048];
    _snwprintf(line, 2048, L"%ls | %ls", V_VT(&name) == VT_BSTR ? V_BSTR(&name) : L"",
               value ? value : L"");
    line[2047] = 0;
    write_line(what, line);
    VariantClear(&name);
    SysFreeString(value);
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* provider, int id,
                                           VARIANT old_value, VARIANT new_value)
{
    (void)old_value, (void)new_value;
    if (id == UIA_VALUE_VALUE_PROPERTY && provider)
        write_element("value ", provider);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* provider, int id)
{
    if (!provider)
        return S_OK;
    if (id == UIA_FOCUS_CHANGED_EVENT)
        write_element("focus ", provider);
    else if (id == UIA_TEXT_CHANGED_EVENT)
        write_element("value ", provider);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(void* provider, int kind, int processing, BSTR text, BSTR activity)
{
    (void)provider, (void)activity;
    char what[64];
    snprintf(what, sizeof what, "notification %s %s ", kind_name(kind),
             processing_name(processing));
    write_line(what, text);
    return S_OK;
}
