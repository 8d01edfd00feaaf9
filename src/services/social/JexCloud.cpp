/*
 * Turns each request into a delayed transaction for the simulated network. Queries and saves first
 * tell the callback that they have started, then queue the transaction with the class name as id.
 * The keys and values do not go along.
 */
#include "services/social/JexCloud.h"

#include "framework/core/Random.h"
#include "services/social/JexNetwork.h"

using namespace QLX;

namespace {

constexpr float kShortestDelay = 1;  // seconds
constexpr float kLongestDelay = 2;

void Request(TransactionType type, const CString<wchar_t>& id, JexCloudCallback* callback) {
    AddTransaction(type, g_rng.GenerateF32(kShortestDelay, kLongestDelay), id, callback);
}

}  // namespace

void JexCloud::Query(const CloudObject& object, const CString<wchar_t>& key,
                     const CString<wchar_t>& value, JexCloudCallback* callback) {
    // Naming the array type selects the overload below; a plain value would call this one again.
    Query(object, key, Array<CString<wchar_t>>{value}, callback);
}

void JexCloud::Query(const CloudObject& object, const CString<wchar_t>& /*key*/,
                     const Array<CString<wchar_t>>& /*values*/, JexCloudCallback* callback) {
    // Reported before the transaction is queued, so the start cannot follow the answer. Without a
    // callback the request is queued all the same.
    if (callback) callback->QueryStarted(object.GetClassName());
    Request(TransactionType::Query, object.GetClassName(), callback);
}

void JexCloud::Save(const CloudObject& object, const CString<wchar_t>& /*key*/,
                    JexCloudCallback* callback) {
    if (callback) callback->SaveStarted(object.GetClassName());
    Request(TransactionType::Save, object.GetClassName(), callback);
}

void JexCloud::QueryConfig(const CloudObject& /*object*/, JexCloudCallback* callback) {
    // No start is reported, as the callback has no method for it.
    Request(TransactionType::ConfigQuery, L"", callback);
}
