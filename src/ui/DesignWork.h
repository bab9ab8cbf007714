// The worker of the PFIR designer's dialog: a request (a design or a plan list) runs off the
// window's thread on copies only, and its result is shown only while it is the last request.
// Included by the dialog's files that ask for work.
#pragma once

#include "ui/DesignDialog.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <utility>

namespace gc::ui {

template <class Result, class Work, class Done>
void DesignDialog::RunInWorker(Pending kind, Work work, Done done) {
    // A queued older request never starts; a running one stops at its next step, unseen.
    StopWork();
    const quint64 request = ++asked_;
    stopWork_ = std::make_shared<std::atomic<bool>>(false);
    const std::function<bool()> stopped = [flag = stopWork_] { return flag->load(); };
    auto* watcher = new QFutureWatcher<Result>(this);
    inWork_ = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, request, done = std::move(done)] {
                watcher->deleteLater();
                if (inWork_ == watcher) inWork_ = nullptr;
                if (request != asked_ || watcher->isCanceled()) return; // superseded or cancelled
                ShowBusy(Pending::None);
                done(watcher->future().takeResult());
            });
    watcher->setFuture(QtConcurrent::run(
        [work = std::move(work), stopped] { return work(stopped); }));
    ShowBusy(kind);
}

} // namespace gc::ui
