#pragma once

/// How a request to a service stands. A monitor latches it, and the screens poll it.
enum MonitorStatus { MONITOR_IDLE, MONITOR_PENDING, MONITOR_DONE, MONITOR_ERROR };
