#pragma once

#include "phone/phone/PhoneClue.h"

namespace Quenby {

class Animator;
class ClueDetail;
class Template;
class Window_Phone;

/// The clue board. Clues that are put together in its bar give inferences, and inferences give the chapter's result.
/// Each is marked unread until its detail has been opened and its closing dialogue watched.
class PhoneClueWindow : public Component {
public:
    using Cards = List<Ref<PhoneClue>>;
    using Bar = List<Ref<SelectClueItem>>;

    static void Describe(Class<PhoneClueWindow, Component>& c);
    static Ref<PhoneClueWindow>& Instance();

    void Init(Window_Phone& phone);
    void Refre();
    void RefreLanguage();
    void ClearData();
    /// Refreshes every mark; true while anything is unread.
    bool CheckNew();
    void ResultTips(bool show);
    void CheckEndEvent(Action act);

    // What is on the board. An unknown id is logged and skipped.

    ClueInfo* AddClues(const std::string& id, bool IsSave);
    void AddInference(const std::string& id, bool IsSave);
    void AddResult(const std::string& id, bool IsSave);
    void ResetResult();
    /// These two also store the chapter's key when they are true.
    bool HasAllClue();
    bool HasAllInference();

    // The two sub-pages and the details.

    void Btn_OpenCluePanel();
    void Btn_OpenInferencePanel();
    void Btn_CloseCluePanel();
    void Btn_CloseInferencePanel();
    void CloseCluePanel();
    void CloseInferencePanel();
    void CloseCluePanelNow();
    void CloseInferencePanelNow();
    /// For a clue, an inference or the result.
    template <class Row>
    void Btn_OpenDetailPanel(const Row& row);
    void Btn_CloseDetailPanel();

    // The bars.

    int m_ItemCount() const;
    int m_InItemCount() const;
    /// False when the card's bar is full.
    bool AddCompound(PhoneClue& card);
    void RemoveCompound(const PhoneClue& card);
    /// Moves the empty slots to the end.
    void Sort();
    void ClearCompoundBar();
    void Btn_Reasoning();
    void Btn_ReasoningResult();

    Ref<Object> m_CluePage, m_InferencePage;
    Ref<Image> m_ResultBtn;
    Ref<ClueDetail> m_clueDetail;
    Cards m_ClueList, m_InferenceList;
    Bar m_CompoundList, m_ICompoundList;
    List<InferenceInfo*> m_InferenceCheckList;
    const ResultInfo* m_ResultCheck = nullptr;
    /// Once it has been gained.
    const ResultInfo* m_Result = nullptr;
    Event<> UnselectAll;

private:
    Bar& BarOf(const PhoneClue& card) { return card.m_Info ? m_CompoundList : m_ICompoundList; }
    void FloatingImage(SelectClueItem& slot);
    void ReturnToBoard();
    /// Shows what has been gained; `act` runs when the player has closed it.
    template <class Row>
    void OpenPopWin(const Row& row, Action act);
    void Reject(bool isSave);

    Ref<Window_Phone> m_Phone;
    Ref<Text> m_ClueTopBar, m_InferenceTopBar, m_ClueTitle, m_InferenceTitle;
    Ref<Object> m_ClueContainer, m_InferenceContainer;
    Ref<Object> m_ClueCompoundContainer, m_InferenceCompoundContainer;
    Shared<Template> m_ClueObj, m_InferenceObj, m_CompoundItem;
    Ref<Animator> m_ResultShiny;
    Ref<Text> m_ClueCountText, m_InferenceCountText;
    /// The slots of each bar.
    int m_CompoundNum = 0;
    Ref<Text> m_BackButtonText1, m_BackButtonText2;
    List<Ref<Text>> m_ReasoningText;
    Ref<Text> m_TitleText, m_TitleDesText, m_ResultTitle;
    List<Ref<Image>> m_FloatingImageStack;
    Ref<Image> m_ClueRedLight, m_InferenceLight;
};

}  // namespace Quenby
