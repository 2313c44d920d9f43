/*
 * Plays scripted duels with Genex cards and checks their searches, summon conditions, burn, name
 * and Attribute changes, and the effects a Synchro Monster gains from its materials. Tables of
 * cases vary one setting at a time on a new Board, so no use or card carries over between rows. A
 * play collects the expected prompts and runs at Resolve; Meanwhile changes the field between
 * activation and resolution, and Inspect looks at the chain in progress. SynchroBoard performs the
 * Synchro Summon that several tests start from, after which Prepare supplies targets and a
 * discard, and Granted reports which effects can be used.
 */
#include "board.h"

namespace {

constexpr Passcode kTuner = 68505803, kLevelTwoSearcher = 1533292, kAlly = 10178757,
                   kBurner = 15605085, kNamer = 16828633, kSynchro = 17760003,
                   kTunerSearcher = 19182751, kRecolourer = 20127343, kDarkSearcher = 24432029,
                   kDestroyer = 27827903, kLevelThreeSearcher = 30399511;

constexpr CardType kEffect = TYPE_MONSTER | TYPE_EFFECT;
const Plain kGenex = {.type = kEffect, .setcodes = {SET_GENEX}};

// Each summon search finds only its own kind of card, of the Deck's cards one property off.
TEST(Genex, SummonSearchesFindTheirOwnKind) {
  // Here special selects a summon by effect instead of a Normal Summon, found is the one card that
  // must be offered, and missed lists Deck cards that must not be.
  struct Case {
    Passcode searcher;
    bool special;
    Plain found;
    std::vector<Plain> missed;
  };
  // A sub-set card satisfies a search for the wider set but not the reverse: the Level 2 search
  // refuses a plain SET_GENEX card, while the other two accept SET_GENEX_ALLY and SET_R_GENEX.
  const Case cases[] = {
      {kLevelTwoSearcher,
       false,
       {.setcodes = {SET_R_GENEX}, .level = 2},
       {{.setcodes = {SET_GENEX}, .level = 2}, {.setcodes = {SET_R_GENEX}, .level = 3}}},
      {kDarkSearcher,
       true,
       {.setcodes = {SET_GENEX_ALLY}, .attribute = ATTRIBUTE_DARK},
       {{.setcodes = {SET_GENEX}, .attribute = ATTRIBUTE_LIGHT}, {.attribute = ATTRIBUTE_DARK}}},
      {kLevelThreeSearcher,
       false,
       {.type = kEffect, .setcodes = {SET_R_GENEX}, .level = 3},
       {{.setcodes = {SET_GENEX}, .level = 3}, {.type = kEffect, .setcodes = {SET_GENEX}}}},
  };
  for (const Case& c : cases) {
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, c.searcher);
    Card found = board.Place(me, LOCATION_DECK, c.found);
    for (const Plain& missed : c.missed) board.Place(me, LOCATION_DECK, missed);
    (c.special ? board.SummonByEffect(searcher) : board.Summon(searcher))
        .Trigger(searcher)
        .Offering({found})
        .Choose({found})
        .Resolve();
    EXPECT_TRUE(found.IsLocation(LOCATION_HAND)) << c.searcher;
    EXPECT_TRUE(board.WasShown(found, opponent)) << c.searcher;
  }
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kLevelThreeSearcher);
  Card kept =
      board.Place(me, LOCATION_DECK, {.type = kEffect, .setcodes = {SET_GENEX}, .level = 3});
  // The card in the Deck is a legal find, so declining is a real choice and must leave it there.
  board.Summon(searcher).Decline(searcher).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

// The ally summons itself when a Genex effect of any sub-set adds it from the Deck, and not when
// another card's effect does, nor when a Genex effect adds it from the Graveyard.
TEST(Genex, TheAllySummonsItselfWhenAGenexEffectAddsItFromTheDeck) {
  // The setcodes in source belong to the monster whose effect adds the ally, not to the ally
  // itself.
  struct Case {
    std::vector<Archetype> source;
    Location from;
    bool offered;
  };
  // The last two rows each fail on one condition: the third source has no setcode, and the fourth
  // is a Genex source but takes the ally from the Graveyard.
  const Case cases[] = {{{SET_R_GENEX}, LOCATION_DECK, true},
                        {{SET_GENEX_ALLY}, LOCATION_DECK, true},
                        {{}, LOCATION_DECK, false},
                        {{SET_GENEX}, LOCATION_GRAVE, false}};
  for (const Case& c : cases) {
    Board board;
    Card source = board.Place(me, LOCATION_MZONE, {.type = kEffect, .setcodes = c.source});
    Card ally = board.Place(me, c.from, kAlly);
    // Gives the plain source monster an effect that adds the ally from c.from, so the same steps
    // serve both the Deck and the Graveyard rows.
    Ignition(source, LOCATION_MZONE)
        .Does(action::Search(Yours(c.from, [](Card t) { return t.IsCode(kAlly); })))
        .Register();
    Play play = board.Activate(source);
    (c.offered ? play.Trigger(ally) : play.NeverOffering(ally)).Resolve();
    EXPECT_EQ(ally.IsLocation(LOCATION_MZONE), c.offered) << c.from;
  }
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kDarkSearcher);
  Card ally = board.Place(me, LOCATION_DECK, kAlly);
  board.SummonByEffect(searcher).Trigger(searcher).Choose({ally}).Decline(ally).Resolve();
  EXPECT_TRUE(ally.IsLocation(LOCATION_HAND));

  // A normal draw also moves the ally from Deck to hand, but no card effect does it. The first
  // EndTurn passes to the opponent, and the second reaches my Draw Phase, where the ally is drawn.
  Card drawn = board.Place(me, LOCATION_DECK, kAlly);
  board.EndTurn().Resolve();
  board.EndTurn().NeverOffering(drawn).Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
}

TEST(Genex, TheAllyIsSynchroMaterialOnlyForGenexMonsters) {
  Board board;
  board.Place(me, LOCATION_MZONE, kTuner);
  Card ally = board.Place(me, LOCATION_MZONE, kAlly);
  // It carries no Genex setcode, which is what makes the ally unusable for it.
  Card other = board.Place(me, LOCATION_EXTRA, {.type = kEffect | TYPE_SYNCHRO, .level = 6});
  Synchro::AddProcedure(other);
  EXPECT_FALSE(board.CanSpecialSummon(other));
  EXPECT_TRUE(ally.IsCanBeSynchroMaterial(board.Place(me, LOCATION_EXTRA, kSynchro)));
  // A plain Level 3 monster completes the Level 6 summon with the same Tuner, so the refusal above
  // came from the ally and not from the Synchro Monster or the Tuner.
  board.Place(me, LOCATION_MZONE, {.level = 3});
  EXPECT_TRUE(board.CanSpecialSummon(other));
}

TEST(Genex, TheBurnerNeedsOneGenexTribute) {
  Board board;
  Card burner = board.Place(me, LOCATION_HAND, kBurner);
  Card plain = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSummon(burner));
  // Clears the field so that the face-down Genex monster is the only possible Tribute; its
  // position does not matter on my own side.
  board.Destroy(opponent, plain).Resolve();
  Card genex = board.Place(me, LOCATION_MZONE, kGenex, {.position = POS_FACEDOWN_DEFENSE});
  board.Summon(burner).Resolve();
  EXPECT_TRUE(burner.IsTributeSummoned());
  EXPECT_TRUE(genex.IsLocation(LOCATION_GRAVE));
  // The burner's own Tribute costs the opponent nothing.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// Where an opponent's monster may be Tributed, their Genex monster serves only face-up.
TEST(Genex, TheBurnerTakesAnOpposingGenexOnlyFaceUp) {
  for (Position position : {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE}) {
    Board board;
    Card burner = board.Place(me, LOCATION_HAND, kBurner);
    SingleEffect(burner, EFFECT_ADD_EXTRA_TRIBUTE)
        .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
        .Register();
    board.Place(opponent, LOCATION_MZONE, kGenex, {.position = position});
    EXPECT_EQ(board.CanSummon(burner), position == POS_FACEUP_ATTACK) << position;
  }
}

// Only a face-up Genex monster of yours that goes from the Monster Zone to the Graveyard burns.
TEST(Genex, TheBurnerBurnsForFaceupGenexMonstersLeavingYourMonsterZone) {
  struct Case {
    Player owner;
    Location place;
    Position position;
    std::vector<Archetype> setcodes;
    int damage;
  };
  // The rows without damage each depart from the first: face-down, in the hand, on the opponent's
  // side, or without a Genex setcode.
  const Case cases[] = {{me, LOCATION_MZONE, POS_FACEUP_ATTACK, {SET_GENEX}, 500},
                        {me, LOCATION_MZONE, POS_FACEUP_ATTACK, {SET_R_GENEX}, 500},
                        {me, LOCATION_MZONE, POS_FACEDOWN_DEFENSE, {SET_GENEX}, 0},
                        {me, LOCATION_HAND, POS_NONE, {SET_GENEX}, 0},
                        {opponent, LOCATION_MZONE, POS_FACEUP_ATTACK, {SET_GENEX}, 0},
                        {me, LOCATION_MZONE, POS_FACEUP_ATTACK, {}, 0}};
  for (const Case& c : cases) {
    Board board;
    board.Place(me, LOCATION_MZONE, kBurner);
    Card lost = board.Place(c.owner, c.place, {.type = kEffect, .setcodes = c.setcodes},
                            {.position = c.position});
    board.SendToGrave(me, lost).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - c.damage) << c.place << c.position;
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(Genex, TheNamerTakesTheTunersNameUntilTheEndOfTurnBesideAnotherGenex) {
  Board board;
  Card namer = board.Place(me, LOCATION_MZONE, kNamer);
  Card partner = board.Place(me, LOCATION_MZONE, kGenex, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(namer));
  // The partner was there all along; only turning it face-up makes the activation legal.
  board.ChangePosition(me, partner, POS_FACEUP_ATTACK).Resolve();
  board.Activate(namer).Resolve();
  EXPECT_TRUE(namer.IsCode(kTuner));
  EXPECT_FALSE(board.CanActivate(namer));
  board.EndTurn().Resolve();
  EXPECT_TRUE(namer.IsCode(kNamer));
}

TEST(Genex, TheNamerTurnedFaceDownKeepsItsName) {
  Board board;
  Card namer = board.Place(me, LOCATION_MZONE, kNamer);
  board.Place(me, LOCATION_MZONE, kGenex);
  // The namer is face-down when its effect resolves, so the new name is not applied. It is turned
  // face-up again before the check, to show that the name was lost and not just hidden.
  board.Activate(namer)
      .Meanwhile([&] { Duel::ChangePosition(namer, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, namer, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(namer.IsCode(kNamer));
}

// Holds a duel in which the Synchro Monster has already been summoned. Call Prepare before reading
// Granted, because an effect without a target or a discard looks the same as one that was not
// granted.
struct SynchroBoard {
  Board board;
  Card synchro;

  // Synchro Summons it with the Tuner and non-Tuners of those Attributes, whose Levels add up.
  explicit SynchroBoard(std::vector<Attribute> others, Passcode tuner = kTuner) {
    synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Card tc = board.Place(me, LOCATION_MZONE, tuner);
    // The namer can take the Tuner's name only beside another face-up Genex monster. This must
    // happen before the Synchro Summon, and the Level 1 helper stays out of the materials.
    if (tuner == kNamer) {
      board.Place(me, LOCATION_MZONE, {.setcodes = {SET_GENEX}, .level = 1});
      board.Activate(tc).Resolve();
    }
    Group materials = Group().AddCard(tc);
    // The non-Tuners must total 3 Levels: one gets Level 3, two get 1 and 2. Pass one or two
    // Attributes; three would give 1 + 2 + 3 = 6, too many for the summon.
    int level = others.size() == 1 ? 3 : 1;
    for (Attribute attribute : others) {
      materials = materials.AddCard(
          board.Place(me, LOCATION_MZONE, {.attribute = attribute, .level = level++}));
    }
    board.SpecialSummon(synchro).Choose(materials).Resolve();
  }

  // What each granted effect needs, and a card to discard for it.
  void Prepare() {
    // My card pays the discard. The opponent's hand card serves effect 0, the trap effect 1 and
    // the LIGHT monster effect 2.
    board.Place(me, LOCATION_HAND);
    board.Place(opponent, LOCATION_HAND);
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  }

  // Tries the effects in ascending order, so expected lists must be sorted. It activates nothing,
  // and after one effect has been used it returns an empty list for the rest of the turn.
  std::vector<int> Granted() {
    std::vector<int> granted;
    for (int n : {0, 1, 2}) {
      if (board.CanActivate(synchro, n)) granted.push_back(n);
    }
    return granted;
  }
};

// The non-Tuners' WIND, WATER and DARK grant an effect each, with a hint; the named Tuner's own
// Attributes count for nothing, even when it is a Tuner that took the name.
TEST(Genex, TheSynchroGainsEffectsByItsNonTunersAttributes) {
  struct Case {
    std::vector<Attribute> others;
    Passcode tuner;
    std::vector<int> granted;
  };
  // WIND together with LIGHT on a single monster grants only effect 0. The last two rows use the
  // namer as Tuner: EARTH still grants nothing, and a DARK non-Tuner still grants effect 2.
  const Case cases[] = {
      {{ATTRIBUTE_WIND}, kTuner, {0}},
      {{ATTRIBUTE_WATER, ATTRIBUTE_DARK}, kTuner, {1, 2}},
      {{ATTRIBUTE_WIND | ATTRIBUTE_LIGHT}, kTuner, {0}},
      {{ATTRIBUTE_EARTH}, kTuner, {}},
      {{ATTRIBUTE_EARTH}, kNamer, {}},
      {{ATTRIBUTE_DARK}, kNamer, {2}},
  };
  for (const Case& c : cases) {
    SynchroBoard s(c.others, c.tuner);
    ASSERT_TRUE(s.synchro.IsSynchroSummoned());
    s.Prepare();
    EXPECT_EQ(s.Granted(), c.granted);
    // The flag count is the number of hints, one for each granted effect: WATER and DARK give 2.
    EXPECT_EQ(s.synchro.GetFlagEffect(0), static_cast<int>(c.granted.size()));
  }
}

// An effect that only treats it as Synchro Summoned brings no materials, and the Attributes of an
// earlier life are not the new card's.
TEST(Genex, TheSynchroSummonedWithoutMaterialsGainsNothing) {
  SynchroBoard s({ATTRIBUTE_WATER, ATTRIBUTE_DARK});
  // Confirms that the first summon did grant two effects; otherwise finding none later would prove
  // nothing.
  ASSERT_EQ(s.synchro.GetFlagEffect(0), 2);
  Board& board = s.board;
  Card synchro = s.synchro;
  board.Do(me, [&](const Call&) { Duel::SendtoDeck(synchro, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  // The summon type is set to Synchro without any materials, so the check that follows passes and
  // the missing effects can only be due to the missing materials.
  board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO, .ignore_revive_limit = true})
      .Resolve();
  EXPECT_TRUE(synchro.IsSynchroSummoned());
  s.Prepare();
  EXPECT_EQ(s.Granted(), std::vector<int>{});
  EXPECT_EQ(synchro.GetFlagEffect(0), 0);
}

TEST(Genex, TheSynchroNeedsTheNamedTuner) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  // The namer and a Level 3 monster have the right Levels, as SynchroBoard shows, but here the
  // namer has not taken the Tuner's name.
  board.Place(me, LOCATION_MZONE, kNamer);
  board.Place(me, LOCATION_MZONE, {.level = 3});
  EXPECT_FALSE(board.CanSpecialSummon(synchro));
}

TEST(Genex, TheSynchroSummonedOtherwiseGainsNothing) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card wind = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND});
  board
      .Do(me,
          [&](const Call&) {
            // Hands it a WIND material by force, so the only thing lacking is the Synchro Summon
            // itself.
            synchro.SetMaterial(wind);
            Duel::SpecialSummon(synchro, me, {.ignore_revive_limit = true});
          })
      .Resolve();
  ASSERT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(synchro.GetFlagEffect(0), 0);
}

// The granted effects share one use a turn; WIND sends a random card of the opponent's hand.
TEST(Genex, TheSynchrosGrantedEffectsShareOneUseATurn) {
  SynchroBoard s({ATTRIBUTE_WIND, ATTRIBUTE_WATER});
  Board& board = s.board;
  // With a discard at hand, the opponent's empty hand is the one thing blocking effect 0.
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(s.synchro, 0));  // the opponent's hand is empty
  s.Prepare();
  Card discarded = board.Place(me, LOCATION_HAND);
  board.Place(opponent, LOCATION_HAND);
  board.Activate(s.synchro, 0).Choose({discarded}).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  // The opponent held two cards, one from Prepare and one placed above; one was sent, leaving one
  // in the hand and one in the Graveyard.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 1);
  EXPECT_TRUE(s.Granted().empty());
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(s.Granted(), (std::vector<int>{0, 1}));
}

TEST(Genex, TheSynchrosWaterEffectDestroysASpellOrTrap) {
  SynchroBoard s({ATTRIBUTE_WATER});
  Board& board = s.board;
  Card discarded = board.Place(me, LOCATION_HAND);
  // The trap is mine, which shows that the effect reaches my own side too, while the opponent's
  // monster is not offered.
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(s.synchro, 1).Choose({discarded}).Offering({trap}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// DARK destroys a face-up LIGHT monster and draws; a target turned face-down stays, and nothing is
// drawn. A player who cannot draw cannot use it.
TEST(Genex, TheSynchrosDarkEffectDestroysALightMonsterAndDraws) {
  {
    SynchroBoard s({ATTRIBUTE_DARK});
    s.Prepare();
    // Prepare has supplied the discard and a LIGHT monster, so the ban on drawing is all that
    // stops the activation.
    s.board.Affect(me, EFFECT_CANNOT_DRAW);
    EXPECT_FALSE(s.board.CanActivate(s.synchro, 2));
  }
  for (bool flipped : {false, true}) {
    SynchroBoard s({ATTRIBUTE_DARK});
    Board& board = s.board;
    Card discarded = board.Place(me, LOCATION_HAND);
    Card light = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
    board.Activate(s.synchro, 2)
        .Choose({discarded})
        .Offering({light})
        .Choose({light})
        .Inspect([] {
          std::optional<OperationInfo> draw = Duel::GetOperationInfo(1, CATEGORY_DRAW);
          // ASSERT_TRUE leaves only this lambda, which is enough to keep the lines below from
          // reading an empty optional.
          ASSERT_TRUE(draw.has_value());
          EXPECT_EQ(draw->player, me);
          EXPECT_EQ(draw->param, 1);
        })
        .Meanwhile([&] {
          if (flipped) Duel::ChangePosition(light, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(light.IsLocation(LOCATION_GRAVE), !flipped);
    // The discard empties my hand, so 1 means the draw took place and 0 means it did not.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), flipped ? 0 : 1);
  }
}

TEST(Genex, TheTunerSearcherSearchesAMachineTunerInTheEndPhaseOfItsNormalSummon) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kTunerSearcher);
  Card tuner = board.Place(me, LOCATION_DECK, {.type = TYPE_TUNER, .race = RACE_MACHINE});
  board.Place(me, LOCATION_DECK, {.type = TYPE_TUNER});
  board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE});
  // A second legal find stays in the Deck, so the silence in the next End Phase is not for want of
  // a target.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TUNER, .race = RACE_MACHINE});
  board.Summon(searcher).Resolve();
  // Used once, it cannot be used again in that End Phase.
  board.EndTurn()
      .Trigger(searcher)
      .Inspect([] { EXPECT_FALSE(Duel::GetChainInfo().triggering_effect.CheckCountLimit(me)); })
      .Choose({tuner})
      .Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(tuner, opponent));
  board.EndTurn().NeverOffering(searcher).Resolve();

  Board other;
  Card special = other.Place(me, LOCATION_HAND, kTunerSearcher);
  other.Place(me, LOCATION_DECK, {.type = TYPE_TUNER, .race = RACE_MACHINE});
  // Summoned by an effect instead of a Normal Summon, the searcher gets no End Phase search even
  // with a legal find in the Deck.
  other.SummonByEffect(special).Resolve();
  other.EndTurn().NeverOffering(special).Resolve();
}

TEST(Genex, TheRecolourerGivesAFaceupMonsterAnotherAttributeForTheTurn) {
  Board board;
  Card recolourer = board.Place(me, LOCATION_MZONE, kRecolourer);
  Card earth = board.Place(opponent, LOCATION_MZONE);
  // It is WATER already, so it is not offered once WATER is announced, whereas the recolourer may
  // choose itself.
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.Activate(recolourer)
      .Announce(ATTRIBUTE_WATER)
      .Offering({recolourer, earth})
      .Choose({earth})
      .Resolve();
  EXPECT_EQ(earth.GetAttribute(), ATTRIBUTE_WATER);
  EXPECT_FALSE(board.CanActivate(recolourer));
  board.EndTurn().Resolve();
  EXPECT_EQ(earth.GetAttribute(), ATTRIBUTE_EARTH);
}

TEST(Genex, TheRecolourerChangesNothingOnATargetTurnedFaceDown) {
  Board board;
  Card recolourer = board.Place(me, LOCATION_MZONE, kRecolourer);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Activate(recolourer)
      .Announce(ATTRIBUTE_WATER)
      .Choose({target})
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turning the target face-up again shows that the change was never applied, not merely covered
  // while face-down.
  board.ChangePosition(me, target, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(target.GetAttribute(), ATTRIBUTE_EARTH);
}

// It answers only your Normal Summon of another monster that shares an Attribute with it.
TEST(Genex, TheDestroyerAnswersYourLikeMonstersNormalSummon) {
  struct Case {
    Player summoner;
    Attribute attribute;
    bool offered;
  };
  // The destroyer is EARTH. One shared Attribute is enough, as the second row shows, and the last
  // row differs from the first only in who summons.
  const Case cases[] = {{me, ATTRIBUTE_EARTH, true},
                        {me, ATTRIBUTE_EARTH | ATTRIBUTE_FIRE, true},
                        {me, ATTRIBUTE_FIRE, false},
                        {opponent, ATTRIBUTE_EARTH, false}};
  for (const Case& c : cases) {
    // The summoner must be the turn player to Normal Summon, so the board starts on that player's
    // turn.
    Board board({.turn_player = c.summoner});
    Card destroyer = board.Place(me, LOCATION_MZONE, kDestroyer);
    Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card summoned = board.Place(c.summoner, LOCATION_HAND, {.attribute = c.attribute});
    Play play = board.Summon(summoned);
    (c.offered ? play.Trigger(destroyer).Choose({theirs}) : play.NeverOffering(destroyer))
        .Resolve();
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), c.offered) << c.attribute;
  }
}

TEST(Genex, TheDestroyerAnswersNeitherItsOwnSummonNorASecondInTheTurn) {
  Board board;
  // The test makes three Normal Summons in one turn, which the usual limit of one would prevent.
  board.Affect(me, EFFECT_SET_SUMMON_COUNT_LIMIT, 3);
  Card destroyer = board.Place(me, LOCATION_HAND, kDestroyer);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Summon(destroyer).NeverOffering(destroyer).Resolve();
  board.Summon(board.Place(me, LOCATION_HAND)).Trigger(destroyer).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // Replaces the destroyed target, so that the second refusal comes from the spent use and not
  // from an empty field.
  board.Place(opponent, LOCATION_MZONE);
  board.Summon(board.Place(me, LOCATION_HAND)).NeverOffering(destroyer).Resolve();
}

}  // namespace
