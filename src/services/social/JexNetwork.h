#pragma once

#include <atomic>

#include "framework/core/CString.h"

class JexCloudCallback;
class JexGameCenterCallback;

/// A simulated network: a table of pending requests, and a thread body that makes up the answers.

enum class TransactionType { None, SignIn, Achievement, Score, ConfigQuery = 7, Save, Query };

/// Files a request to be answered after `delay` seconds. With sixteen pending it is dropped.
void AddTransaction(TransactionType type, float delay, const QLX::CString<wchar_t>& id);
void AddTransaction(TransactionType type, float delay, const QLX::CString<wchar_t>& id,
                    JexGameCenterCallback* callback);
void AddTransaction(TransactionType type, float delay, const QLX::CString<wchar_t>& id,
                    JexCloudCallback* callback);

/// Answers what falls due within `dt` seconds. The table is locked meanwhile, so a callback must
/// not file a request.
void AdvanceTransactions(float dt);
/// Advances the table in real time for as long as `g_netThreadRefCount` is above 0.
void JexNetworkMain();

extern std::atomic<int> g_netThreadRefCount;
/// Set once a sign-in has been answered.
extern std::atomic<bool> g_bGameCenterAuthenticated;
