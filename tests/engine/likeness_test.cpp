// Copies of a card that nothing tells apart are asked once for a listing, and each copy that
// differs is asked for itself.
#include "board.h"

namespace {

constexpr Passcode kCopied = 17994645;  // any Extra Deck monster of the database

struct Asked {
  int conditions = 0;
};

// Its procedure is usable while the card bears its flag or the procedure's label is 1.
Module LoadCopied() {
  auto initial_effect = [](Card c) {
    SummonProcedure(c, LOCATION_EXTRA)
        .SetCondition([](Effect e, Card card) {
          ++Duel::State<Asked>().conditions;
          return card.GetFlagEffect(kCopied) > 0 || e.GetLabel() == 1;
        })
        .Register();
  };
  return {.id = kCopied, .initial_effect = initial_effect};
}

constexpr ScriptEntry kScripts[] = {{kCopied, LoadCopied}};

Effect ProcedureOf(Card card) { return card.GetOwnEffects().front(); }

void Nothing(Card) {}

TEST(Copies, ShareAnAnswerOnlyWhileNothingTellsThemApart) {
  struct Case {
    const char* what;
    void (*make_differ)(Card);
    bool same_answer;  // the copy that differs answers as the others do
  };
  const Case cases[] = {
      {"nothing", Nothing, true},
      {"a flag", [](Card c) { c.RegisterFlagEffect(kCopied, RESET_EVENT | RESETS_STANDARD); },
       false},
      {"a label", [](Card c) { ProcedureOf(c).SetLabel(1); }, false},
      // The condition ignores these, so the copy answers alike, but is asked for itself.
      {"a field id read", [](Card c) { (void)c.GetFieldID(); }, true},
      {"a label object", [](Card c) { ProcedureOf(c).SetLabelObject(c); }, true},
      {"a counted use", [](Card c) { ProcedureOf(c).SetCountLimit(2); }, true},
  };
  for (const Case& c : cases) {
    Board board({.scripts = kScripts});
    const Card copies[] = {board.Place(me, LOCATION_EXTRA, kCopied),
                           board.Place(me, LOCATION_EXTRA, kCopied),
                           board.Place(me, LOCATION_EXTRA, kCopied)};
    c.make_differ(copies[1]);
    const int before = Duel::State<Asked>().conditions;
    EXPECT_FALSE(board.CanSpecialSummon(copies[0])) << c.what;
    EXPECT_EQ(Duel::State<Asked>().conditions - before, c.make_differ == Nothing ? 1 : 2) << c.what;
    EXPECT_EQ(board.CanSpecialSummon(copies[1]), !c.same_answer) << c.what;
    EXPECT_FALSE(board.CanSpecialSummon(copies[2])) << c.what;
  }
}

// Asking the first copy may change what the others answer without making anything: it removes or
// relabels a mark that every copy reads. The copies after it are then asked again.
constexpr Passcode kGated = 10602628;  // another Extra Deck monster of the database

struct Gate {
  void (*open)(Player) = nullptr;
  std::vector<bool> answers;
};

// Usable once its controller's mark is gone or labelled 1; the first asking opens the gate.
Module LoadGated() {
  auto initial_effect = [](Card c) {
    SummonProcedure(c, LOCATION_EXTRA)
        .SetCondition([](Effect, Card card) {
          Gate& gate = Duel::State<Gate>();
          const Player player = card.GetControler();
          const bool open = Duel::GetFlagEffect(player, kGated) == 0 ||
                            Duel::GetFlagEffectLabel(player, kGated) == 1;
          if (!open) gate.open(player);
          gate.answers.push_back(open);
          return open;
        })
        .Register();
  };
  return {.id = kGated, .initial_effect = initial_effect};
}

constexpr ScriptEntry kGatedScripts[] = {{kGated, LoadGated}};

TEST(Copies, AreAskedAgainWhenAskingChangedWhatTheyRead) {
  struct Case {
    const char* what;
    void (*open)(Player);
  };
  const Case cases[] = {
      {"a mark removed", [](Player p) { Duel::ResetFlagEffect(p, kGated); }},
      {"a mark relabelled", [](Player p) { Duel::SetFlagEffectLabel(p, kGated, 1); }},
  };
  for (const Case& c : cases) {
    Board board({.scripts = kGatedScripts});
    const Card copies[] = {board.Place(me, LOCATION_EXTRA, kGated),
                           board.Place(me, LOCATION_EXTRA, kGated),
                           board.Place(me, LOCATION_EXTRA, kGated)};
    Duel::RegisterFlagEffect(me, kGated, RESET_PHASE | PHASE_END);
    Duel::State<Gate>().open = c.open;
    EXPECT_FALSE(board.CanSpecialSummon(copies[0])) << c.what;
    // The second copy is asked for itself and may answer for the third.
    EXPECT_EQ(Duel::State<Gate>().answers, (std::vector<bool>{false, true})) << c.what;
    EXPECT_TRUE(board.CanSpecialSummon(copies[2])) << c.what;
  }
}

// What the procedures asked in one listing may share: one mark, while nothing is made.
constexpr Passcode kMarking = 10602628;  // another Extra Deck monster of the database

struct Marks {
  std::vector<Duel::ListingMark> seen;
};

// Each copy is asked for itself, as each bears a flag; the second makes one more as it is asked.
Module LoadMarking() {
  auto initial_effect = [](Card c) {
    SummonProcedure(c, LOCATION_EXTRA)
        .SetCondition([](Effect, Card card) {
          std::vector<Duel::ListingMark>& seen = Duel::State<Marks>().seen;
          seen.push_back(Duel::GetListingMark());
          if (seen.size() == 2) card.RegisterFlagEffect(kMarking, RESET_EVENT | RESETS_STANDARD);
          return false;
        })
        .Register();
  };
  return {.id = kMarking, .initial_effect = initial_effect};
}

constexpr ScriptEntry kMarkingScripts[] = {{kMarking, LoadMarking}};

TEST(ListingMark, StaysWhileNothingIsMadeInOneListing) {
  Board board({.scripts = kMarkingScripts});
  for (int i = 0; i < 3; ++i) {
    board.Place(me, LOCATION_EXTRA, kMarking)
        .RegisterFlagEffect(kMarking + i, RESET_EVENT | RESETS_STANDARD);
  }
  EXPECT_FALSE(Duel::GetListingMark());
  const Card any = board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanSpecialSummon(any));
  const std::vector<Duel::ListingMark> first = Duel::State<Marks>().seen;
  ASSERT_GE(first.size(), 3u);
  EXPECT_TRUE(first[0]);
  EXPECT_EQ(first[0], first[1]);
  EXPECT_NE(first[1], first[2]);  // the second made a flag
  EXPECT_EQ(first[2].listing, first[0].listing);
  EXPECT_FALSE(Duel::GetListingMark());
  EXPECT_FALSE(board.CanSpecialSummon(any));
  EXPECT_NE(Duel::State<Marks>().seen.back().listing, first[0].listing);
}

}  // namespace
