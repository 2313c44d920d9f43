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

// What was found alike for two copies in one listing holds in the next only while neither has been
// written to since. Each write below leaves the condition's answer as it was, and holds the copy
// that takes it apart from the others, which are asked once between them.
TEST(Copies, AreComparedAgainOnceEitherIsWrittenTo) {
  struct Case {
    const char* what;
    void (*make_differ)(Card copy, Card other);
    void (*prepare)(Card) = Nothing;  // each copy, before the first listing
  };
  const Case cases[] = {
      {"nothing", [](Card, Card) {}},
      {"a flag",
       [](Card c, Card) { c.RegisterFlagEffect(kCopied + 1, RESET_EVENT | RESETS_STANDARD); }},
      {"an effect registered",
       [](Card c, Card) { SingleEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register(); }},
      {"an effect removed", [](Card c, Card) { c.ResetEffect(EFFECT_UPDATE_ATTACK, RESET_CODE); },
       [](Card c) { SingleEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register(); }},
      {"a label", [](Card c, Card) { ProcedureOf(c).SetLabel(2); }},
      {"a label object", [](Card c, Card other) { ProcedureOf(c).SetLabelObject(other); }},
      {"a card added to the group in a label object",
       [](Card c, Card other) { ProcedureOf(c).GetLabelObject<Group>().AddCard(other); },
       [](Card c) { ProcedureOf(c).SetLabelObject(Group()); }},
      {"kept in another card's label",
       [](Card c, Card other) { Effect::CreateEffect(other).SetLabelObject(c); }},
      {"a counted use", [](Card c, Card) { ProcedureOf(c).UseCountLimit(me); },
       [](Card c) { ProcedureOf(c).SetCountLimit(2); }},
      {"a field id read", [](Card c, Card) { (void)c.GetFieldID(); }},
      {"a status", [](Card c, Card) { c.CompleteProcedure(); }},
      {"a turn count", [](Card c, Card) { c.SetTurnCounter(1); }},
      {"a relation", [](Card c, Card other) { c.CreateRelation(other, RESET_EVENT); }},
      {"a card target", [](Card c, Card other) { other.SetCardTarget(c); }},
      {"a relation to an effect",
       [](Card c, Card other) { c.CreateEffectRelation(Effect::CreateEffect(other)); }},
      {"materials", [](Card c, Card other) { c.SetMaterial(Group(other)); }},
      {"a trip to the Graveyard and back",
       [](Card c, Card) {
         Duel::SendtoGrave(Group(c), REASON_RULE);
         Duel::SendtoDeck(Group(c), SEQ_DECKTOP, REASON_RULE);
       }},
  };
  for (const Case& c : cases) {
    Board board({.scripts = kScripts});
    const Card copies[] = {board.Place(me, LOCATION_EXTRA, kCopied),
                           board.Place(me, LOCATION_EXTRA, kCopied),
                           board.Place(me, LOCATION_EXTRA, kCopied)};
    const Card other = board.Place(me, LOCATION_HAND, Plain{});
    for (Card copy : copies) c.prepare(copy);
    EXPECT_FALSE(board.CanSpecialSummon(copies[0])) << c.what;
    c.make_differ(copies[1], other);
    ASSERT_TRUE(copies[1].IsLocation(LOCATION_EXTRA)) << c.what;
    const int before = Duel::State<Asked>().conditions;
    EXPECT_FALSE(board.CanSpecialSummon(copies[2])) << c.what;
    EXPECT_EQ(Duel::State<Asked>().conditions - before, &c == cases ? 1 : 2) << c.what;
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

// An answer kept for a copy holds only while nothing has changed since it was given: a procedure
// of another card, asked between two copies, removes the mark that they read.
constexpr Passcode kOpener = 17994645;  // any Extra Deck monster of the database

Module LoadOpener() {
  auto initial_effect = [](Card c) {
    SummonProcedure(c, LOCATION_EXTRA)
        .SetCondition([](Effect, Card card) {
          Duel::ResetFlagEffect(card.GetControler(), kGated);
          return false;
        })
        .Register();
  };
  return {.id = kOpener, .initial_effect = initial_effect};
}

constexpr ScriptEntry kGatedAndOpenerScripts[] = {{kGated, LoadGated}, {kOpener, LoadOpener}};

TEST(Copies, AreAskedAgainWhenAnotherCardChangedWhatTheyRead) {
  Board board({.scripts = kGatedAndOpenerScripts});
  board.Place(me, LOCATION_EXTRA, kGated);
  board.Place(me, LOCATION_EXTRA, kOpener);
  const Card second = board.Place(me, LOCATION_EXTRA, kGated);
  Duel::RegisterFlagEffect(me, kGated, RESET_PHASE | PHASE_END);
  Duel::State<Gate>().open = [](Player) {};
  EXPECT_TRUE(board.CanSpecialSummon(second));
  EXPECT_EQ(Duel::State<Gate>().answers, (std::vector<bool>{false, true}));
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

// What a property of a card was worked out to be in one listing is read again only while nothing
// that it was made from has changed and no script had a say in it. Each condition below reads
// between two readings of the same cards.
constexpr Passcode kReader = 17994645;

struct Readings {
  Card subject;
  Card copy;
  void (*between)(Card subject) = nullptr;
  std::vector<std::pair<CardType, int>> seen;  // the subject's type and ATK, then the copy's
  bool aura_holds = false;
  bool as_material = false;  // the second reading is of the subject as a Link Material
};

Module LoadReader() {
  auto initial_effect = [](Card c) {
    SummonProcedure(c, LOCATION_EXTRA)
        .SetCondition([](Effect, Card) {
          Readings& readings = Duel::State<Readings>();
          const auto read = [&readings](Card card, bool as_material) {
            const AsMaterial as = {{}, SUMMON_TYPE_LINK | MATERIAL_LINK, card.GetControler()};
            readings.seen.emplace_back(as_material ? card.GetType(as) : card.GetType(),
                                       card.GetAttack());
          };
          read(readings.subject, false);
          readings.between(readings.subject);
          read(readings.subject, readings.as_material);
          read(readings.copy, false);
          return false;
        })
        .Register();
  };
  return {.id = kReader, .initial_effect = initial_effect};
}

constexpr ScriptEntry kReaderScripts[] = {{kReader, LoadReader}};

constexpr CardType kPlainMonster = TYPE_MONSTER | TYPE_NORMAL;
constexpr CardType kTuner = kPlainMonster | TYPE_TUNER;

// Reads the subject and a copy of it, both in the hand, while one listing asks the reader.
std::vector<std::pair<CardType, int>> ReadInOneListing(Board& board, void (*between)(Card)) {
  Readings& readings = Duel::State<Readings>();
  board.Place(me, LOCATION_EXTRA, kReader);
  readings.subject = board.Place(me, LOCATION_HAND, Plain{.code = 10000});
  readings.copy = board.Place(me, LOCATION_HAND, Plain{.code = 10000});
  readings.between = between;
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, Plain{})));
  return readings.seen;
}

// A Continuous Spell's field effects that give a monster in the Monster Zone Tuner and 500 ATK.
std::vector<Effect> Aura(Board& board, Location range) {
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  return {FieldEffect(spell, LOCATION_SZONE, EFFECT_ADD_TYPE)
              .SetTargetRange(range, LOCATION_NONE)
              .SetValue(TYPE_TUNER)
              .Register(),
          FieldEffect(spell, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
              .SetTargetRange(range, LOCATION_NONE)
              .SetValue(500)
              .Register()};
}

TEST(ListingMark, APropertyIsWorkedOutAgainOnceWhatItIsMadeFromChanges) {
  using Reading = std::pair<CardType, int>;
  const Reading plain = {kPlainMonster, 1000};
  const Reading changed = {kTuner, 1500};
  struct Case {
    const char* what;
    void (*between)(Card);
    Reading subject, copy;  // as read the second time
  };
  const Case cases[] = {
      {"nothing", [](Card) {}, plain, plain},
      {"effects of its own registered, which its copy lacks",
       [](Card c) {
         SingleEffect(c, EFFECT_ADD_TYPE).SetValue(TYPE_TUNER).Register();
         SingleEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register();
       },
       changed, plain},
      {"the aura's range widened to the hand",
       [](Card) {
         for (Effect e : Duel::State<std::vector<Effect>>())
           e.SetTargetRange(LOCATION_HAND, LOCATION_NONE);
       },
       changed, changed},
  };
  for (const Case& c : cases) {
    Board board({.scripts = kReaderScripts});
    Duel::State<std::vector<Effect>>() = Aura(board, LOCATION_MZONE);
    const std::vector<Reading> seen = ReadInOneListing(board, c.between);
    ASSERT_GE(seen.size(), 3u) << c.what;
    EXPECT_EQ(seen[0], plain) << c.what;
    EXPECT_EQ(seen[1], c.subject) << c.what;
    EXPECT_EQ(seen[2], c.copy) << c.what;
  }
}

TEST(ListingMark, AChangeThatAScriptDecidesIsAskedAtEachReading) {
  using Reading = std::pair<CardType, int>;
  const auto holds = [](Effect) { return Duel::State<Readings>().aura_holds; };
  struct Case {
    const char* what;
    std::function<void(Board&)> make;
    bool as_material;
    Reading first, subject, copy;  // the subject as read first, then both as read the second time
  };
  const Case cases[] = {
      {"a condition that comes to hold",
       [&](Board& board) { Aura(board, LOCATION_HAND)[0].SetCondition(holds); },
       false,
       {kPlainMonster, 1500},
       {kTuner, 1500},
       {kTuner, 1500}},
      // Kept for the card as itself, where the change is passed over unasked, but not for a
      // material, where its operation is asked.
      {"a change for Link Materials only",
       [](Board& board) {
         Aura(board, LOCATION_HAND)[0].SetOperation([](Card, SummonType type, Player) {
           return Duel::State<Readings>().aura_holds && (type & MATERIAL_LINK) != 0;
         });
       },
       true,
       {kPlainMonster, 1500},
       {kTuner, 1500},
       {kPlainMonster, 1500}},
      // The ATK changes that exist reach no card in the hand; what it is worked out from does.
      {"a new original ATK",
       [&](Board& board) {
         Aura(board, LOCATION_MZONE);
         Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
         FieldEffect(spell, LOCATION_SZONE, EFFECT_SET_BASE_ATTACK)
             .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
             .SetValue(2000)
             .SetCondition(holds)
             .Register();
       },
       false,
       {kPlainMonster, 1000},
       {kPlainMonster, 2000},
       {kPlainMonster, 2000}},
  };
  for (const Case& c : cases) {
    Board board({.scripts = kReaderScripts});
    c.make(board);
    Duel::State<Readings>().as_material = c.as_material;
    const auto seen =
        ReadInOneListing(board, [](Card) { Duel::State<Readings>().aura_holds = true; });
    ASSERT_GE(seen.size(), 3u) << c.what;
    EXPECT_EQ(seen[0], c.first) << c.what;
    EXPECT_EQ(seen[1], c.subject) << c.what;
    EXPECT_EQ(seen[2], c.copy) << c.what;
  }
}

}  // namespace
