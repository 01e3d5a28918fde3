#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"
#include "platform/Bindings.h"
#include "platform/Controls.h"
#include "platform/Window.h"

#include <cstdint>
#include <span>

// The vocabulary test builder: every glossary term on the left, the words of
// the custom test (table Vocab) on the right. A double click moves a word
// into or out of the test, and each move is written to Vocab at once; the
// printing center prints the test from that table.
class frmVocab : public plat::Window {
public:
    static constexpr const char* kClassName = "frmVocab";
    static constexpr const char* kTitle = "Create Vocabulary Test";
    frmVocab();
    ~frmVocab() override;

    // Declared in reverse so that the record sets go before the connection.
    data::DatabasePtr QZ7CD;   // the window's connection to the question bank
    data::RecordSetPtr cs;     // the custom test's Vocab rows, or the glossary row of a word being added
    std::int32_t N = 0;        // the count of words in the custom test after the last one added
    data::RecordSetPtr rs;     // the glossary's Terms rows, or the Vocab rows of one word

    // --- window events
    void Event_Open() override;

    // --- control accessors, in creation order
    // Hidden: the word last chosen in either list.
    plat::TextField& txtK() const { return ctl<plat::TextField>("txtK"); }
    // Hidden and unused: nothing writes or reads it.
    plat::TextArea& txtDef1() const { return ctl<plat::TextArea>("txtDef1"); }
    // Hidden: the glossary term of the word being added to the test.
    plat::TextField& txtTerms2() const { return ctl<plat::TextField>("txtTerms2"); }
    // Hidden: that term's definition, stored with it in Vocab.
    plat::TextArea& txtDef2() const { return ctl<plat::TextArea>("txtDef2"); }
    // Hidden: the word chosen in the test's list.
    plat::TextField& txtTerms1() const { return ctl<plat::TextField>("txtTerms1"); }
    plat::GroupBox& GroupBox1() const { return ctl<plat::GroupBox>("GroupBox1"); }
    plat::Listbox& List1() const { return ctl<plat::Listbox>("List1"); }
    plat::PushButton& cmdClear() const { return ctl<plat::PushButton>("cmdClear"); }
    // The number of terms in the glossary.
    plat::TextField& txtCountWords() const { return ctl<plat::TextField>("txtCountWords"); }
    plat::Label& StaticText1() const { return ctl<plat::Label>("StaticText1"); }
    plat::PushButton& cmdPirint() const { return ctl<plat::PushButton>("cmdPirint"); }
    plat::Listbox& List2() const { return ctl<plat::Listbox>("List2"); }
    // The number of words in the custom test.
    plat::TextField& txtCount() const { return ctl<plat::TextField>("txtCount"); }
    plat::Label& StaticText2() const { return ctl<plat::Label>("StaticText2"); }
    plat::PushButton& cmdExit() const { return ctl<plat::PushButton>("cmdExit"); }
    plat::Canvas& Canvas1() const { return ctl<plat::Canvas>("Canvas1"); }
    plat::PushButton& cmdHelp() const { return ctl<plat::PushButton>("cmdHelp"); }
    plat::Label& StaticText3() const { return ctl<plat::Label>("StaticText3"); }
    plat::Label& StaticText4() const { return ctl<plat::Label>("StaticText4"); }
    // Hidden: the word found in the test already, when one is (the duplicate check).
    plat::TextField& txtCheck() const { return ctl<plat::TextField>("txtCheck"); }

    // --- control event handlers
    void List1_Open();
    void List1_DoubleClick();
    void List1_Change();
    void cmdClear_Action();
    void cmdPirint_Action();
    void List2_Change();
    void List2_DoubleClick();
    void cmdExit_Action();
    void cmdHelp_Action();

    // --- methods (nothing calls them)
    void UpDateDisplay() {}
    void UpDateDisplay2() {}
};

// The window's control event bindings, as built.
std::span<const plat::Binding<frmVocab>> frmVocabBindings();
