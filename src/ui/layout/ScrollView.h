#pragma once
/// The hub's centring lists. ScrollView wraps the toolkit's centring component on the root's child 0, whose
/// children are the entries; CenterOnChild snaps a horizontal grid of cells to the nearest cell when a drag
/// ends, easing there by 0.3 of the distance a frame and reporting the index reached.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/PointerEvents.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetCenterOnChild.h"
#include "engine/widgets/WidgetGrid.h"

namespace CustomGame {

class ScrollView {
public:
    explicit ScrollView(Engine::GameObject& scroll);
    virtual ~ScrollView() = default;

    virtual void Reset();
    /// Centres on the entry (animated) unless it is the index of the last Goto or Reset; a drag does not
    /// change that index.
    virtual void Goto(int index);
    /// The centred entry's index; 0 when nothing is centred or the centred object is not an entry.
    virtual int GetCurTargetOrder() const;

protected:
    Engine::Handle<Engine::GameObject> m_scrollView;
    Engine::Handle<Engine::WidgetCenterOnChild> m_centerOnChild;
    std::vector<Engine::Handle<Engine::GameObject>> m_targetTransformArray;
    int m_curIndex = 0;
};

class CenterOnChild : public Engine::Component,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    float CenterSpeed = 9;  ///< Not read.
    Engine::Handle<Engine::RectTransform> ContainerRect;
    Engine::Handle<Engine::WidgetGrid> LayoutGroup;

    /// Raised with the index reached when a move ends.
    std::vector<std::function<void(int)>> Finish;

    void Goto(int index);
    void QuickGoto(int index);
    int GetCenterNumber() const { return m_curIndex; }

    void Start() override;
    void Update() override;
    void LoadFields(const Engine::Fields& fields) override;
    void OnBeginDrag(const Engine::PointerEvent& e) override;
    void OnDrag(const Engine::PointerEvent& e) override;
    void OnEndDrag(const Engine::PointerEvent& e) override;

    bool Draging() const { return m_draging; }
    int TargetIndex() const { return m_targetIndex; }

private:
    int Clamp(int index) const;
    float ContainerX() const;
    void SetContainerX(float x);
    void RaiseFinish(int index);
    void OffsetStep();

    float m_containerCellWidth = 0;
    float m_targetPos = 0, m_curPos = 0;
    int m_maxIndex = 0, m_curIndex = 0, m_targetIndex = 0;
    bool m_draging = false;
};

/// On each entry of a CenterOnChild list: a pointer up moves the list to this entry.
class CenterOnChildElement : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
public:
    Engine::Handle<CenterOnChild> CenterControl;
    int ElementIndex = 0;

    void LoadFields(const Engine::Fields& fields) override;
    void OnPointerDown(const Engine::PointerEvent&) override {}
    void OnPointerUp(const Engine::PointerEvent&) override;
};

}  // namespace CustomGame
