// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The root of the class tree, and components that own other components.

#include <memory>
#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A component is freed together with its owner, if it has one; freeing it
// earlier takes it off its owner's list.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }

protected:
    // Frees the owned components, newest first; a derived destructor calls it
    // when they must go before the derived parts.
    void DestroyComponents();
    // Lets go of the owned components without freeing them.
    void AbandonComponents();

private:
    void Forget(TComponent* component);

    TComponent* owner_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> owned_;
};
