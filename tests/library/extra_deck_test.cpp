#include "board.h"

namespace {

Plain Level(int level) { return {.level = level}; }
Plain Tuner(int level) { return {.type = TYPE_EFFECT | TYPE_TUNER, .level = level}; }
Plain LinkOf(int rating) { return {.type = TYPE_LINK, .level = rating}; }

Group PlaceAll(Board& board, const std::vector<Plain>& monsters, Location place = LOCATION_MZONE) {
  Group cards;
  for (const Plain& monster : monsters) cards.AddCard(board.Place(me, place, monster));
  return cards;
}

Card SynchroMonster(Board& board, int level, const Synchro::Materials& materials = {}) {
  Card c = board.Place(me, LOCATION_EXTRA, Plain{.type = TYPE_SYNCHRO, .level = level});
  Synchro::AddProcedure(c, materials);
  return c;
}

Card XyzMonster(Board& board, const Xyz::Materials& materials) {
  Card c = board.Place(me, LOCATION_EXTRA, Plain{.type = TYPE_XYZ});
  Xyz::AddProcedure(c, materials);
  return c;
}

Card LinkMonster(Board& board, int rating, const Link::Materials& materials) {
  Card c = board.Place(me, LOCATION_EXTRA, LinkOf(rating));
  Link::AddProcedure(c, materials);
  return c;
}

// ---- Synchro

TEST(Synchro, MaterialsMustFillTheSlotsAndAddUp) {
  struct Case {
    const char* name;
    std::vector<Plain> field;
    Synchro::Materials materials;
    bool possible;
  };
  const Case cases[] = {
      {"exact", {Tuner(3), Level(4)}, {}, true},
      {"some of them", {Tuner(3), Level(5), Level(2), Level(2)}, {}, true},
      {"too high", {Tuner(4), Level(4)}, {}, false},
      {"no Tuner", {Level(3), Level(4)}, {}, false},
      {"two Tuners", {Tuner(3), Tuner(2), Level(2)}, {}, false},
      {"two Tuners wanted", {Tuner(3), Tuner(2), Level(2)}, {.max_tuners = 2}, true},
      {"Tuner alone", {Tuner(7)}, {}, false},
      {"too many", {Tuner(3), Level(2), Level(2)}, {.max_others = 1}, false},
      {"too few", {Tuner(3), Level(4)}, {.min_others = 2}, false},
      {"wrong Tuner", {Tuner(3), Level(4)}, {.tuner = material::OfRace(RACE_FISH)}, false},
      {"a Rank", {Tuner(3), {.type = TYPE_XYZ}}, {}, false},
      {"substitute", {Level(3), Level(4)}, {.tuner_substitute = &Card::IsFaceup}, true},
      {"none required", {Tuner(3), Level(4)}, {.required = material::OfRace(RACE_FISH)}, false},
  };
  for (const Case& row : cases) {
    Board board;
    PlaceAll(board, row.field);
    EXPECT_EQ(board.CanSpecialSummon(SynchroMonster(board, 7, row.materials)), row.possible)
        << row.name;
  }
}

// Where no Levels of the materials can add up to the monster's, what must be material is still
// asked, as it is where they can.
TEST(Synchro, WhatMustBeMaterialIsAskedWhetherOrNotTheLevelsAddUp) {
  for (int level : {7, 8}) {
    Board board;
    Group g = PlaceAll(board, {Tuner(3), Level(4)});
    int asked = 0;
    PlayerEffect(g[1], LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
        .SetValue([&](Effect, Card) {
          ++asked;
          return REASON_SYNCHRO;
        })
        .Register();
    EXPECT_EQ(board.CanSpecialSummon(SynchroMonster(board, level)), level == 7);
    EXPECT_GT(asked, 0) << level;
  }
}

// A rule that makes a card count as an archetype only as material of a summon reaches the filter
// that asks what the card counts as, never the one that asks the card's own archetype.
TEST(Synchro, AnArchetypeIsAskedOfTheCardAsMaterialOrAsItIs) {
  struct Case {
    const char* name;
    bool printed, as_material_only;
    MaterialFilter tuner;
    bool possible;
  };
  const Case cases[] = {
      {"printed, as material", true, false, material::OfArchetype(SET_DRAGUNITY), true},
      {"printed, its own", true, false, material::OfOwnArchetype(SET_DRAGUNITY), true},
      {"for the summon, as material", false, true, material::OfArchetype(SET_DRAGUNITY), true},
      {"for the summon, its own", false, true, material::OfOwnArchetype(SET_DRAGUNITY), false},
      {"neither, its own", false, false, material::OfOwnArchetype(SET_DRAGUNITY), false},
  };
  for (const Case& row : cases) {
    Board board;
    Plain tuner = Tuner(3);
    if (row.printed) tuner.setcodes = {SET_DRAGUNITY};
    Group g = PlaceAll(board, {tuner, Level(4)});
    if (row.as_material_only) {
      SingleEffect(g[0], EFFECT_ADD_SETCODE)
          .SetValue(SET_DRAGUNITY)
          .SetOperation(
              [](Card, SummonType type, Player) { return (type & MATERIAL_SYNCHRO) != 0; })
          .Register();
    }
    EXPECT_EQ(g[0].IsSetCard(SET_DRAGUNITY), row.printed) << row.name;
    EXPECT_EQ(board.CanSpecialSummon(SynchroMonster(board, 7, {.tuner = row.tuner})), row.possible)
        << row.name;
  }
}

TEST(Synchro, ARequiredMaterialLeavesOutWhatCannotJoinIt) {
  Board board;
  Group g = PlaceAll(board, {Tuner(3), Level(4), {.race = RACE_FISH, .level = 4}});
  Card synchro = SynchroMonster(board, 7, {.required = material::OfRace(RACE_FISH)});
  board.SpecialSummon(synchro).Offering({g[0], g[2]}).Choose({g[0], g[2]}).Resolve();
  EXPECT_TRUE(synchro.GetMaterial().Equal(g[0] + g[2]));
}

// The monsters asked in one listing share the candidates, and each still finds its own materials
// among them; a face-down monster and the opponent's are none of them.
TEST(Synchro, MonstersAskedTogetherEachFindTheirOwnMaterials) {
  Board board;
  PlaceAll(board, {Tuner(1), Level(3)});
  board.Place(me, LOCATION_MZONE, Level(1), {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, Level(2));
  const Card four = SynchroMonster(board, 4), five = SynchroMonster(board, 5),
             six = SynchroMonster(board, 6);
  EXPECT_TRUE(board.CanSpecialSummon(four));
  EXPECT_FALSE(board.CanSpecialSummon(five));
  EXPECT_FALSE(board.CanSpecialSummon(six));
  // The next listing finds the monster that arrived since.
  board.Place(me, LOCATION_MZONE, Level(2));
  EXPECT_TRUE(board.CanSpecialSummon(six));
  EXPECT_TRUE(board.CanSpecialSummon(four));
}

// A monster whose filter makes a mark as it is asked, which ends what the listing shares, still
// looks at every candidate that it found; the monster asked after it finds them anew.
TEST(Synchro, AMonsterReadsAllItFoundWhileWhatIsSharedIsRenewed) {
  Board board;
  PlaceAll(board, {Tuner(1), Level(3), Level(2)});
  struct Seen {
    int others = 0;
  };
  const auto marking = [](Card c) {
    if (c.GetFlagEffect(78) == 0) c.RegisterFlagEffect(78, RESET_EVENT | RESETS_STANDARD);
    return true;
  };
  const auto counted = [](Card) {
    ++Duel::State<Seen>().others;
    return true;
  };
  const Card four = SynchroMonster(board, 4, {.tuner = marking, .others = counted});
  const Card six = SynchroMonster(board, 6);
  EXPECT_TRUE(board.CanSpecialSummon(four));
  EXPECT_EQ(Duel::State<Seen>().others, 3);
  EXPECT_TRUE(board.CanSpecialSummon(six));
}

TEST(Synchro, EffectsOnAMaterialChangeItsRole) {
  struct Case {
    Plain first, second;
    EffectCode code;  // on the second
    Callback value;
    bool possible;
  };
  const Case cases[] = {
      {Tuner(3), Tuner(4), EFFECT_NONTUNER, {}, true},
      {Tuner(3), Tuner(4), EFFECT_NONTUNER, [](Effect, Card c) { return c.IsLevel(8); }, false},
      {Level(3), Level(4), EFFECT_CAN_BE_TUNER, {}, true},
      {Tuner(3), Level(1), EFFECT_SYNCHRO_LEVEL, 4 << 16 | 1, true},
      {Tuner(3), Level(4), EFFECT_CANNOT_BE_SYNCHRO_MATERIAL, 1, false},
      {Tuner(3), Level(4), EFFECT_CANNOT_BE_MATERIAL, aux::cannotmatfilter(SUMMON_TYPE_SYNCHRO),
       false},
      {Tuner(3), Level(4), EFFECT_CANNOT_BE_MATERIAL, aux::cannotmatfilter(SUMMON_TYPE_XYZ), true},
      {Tuner(3), Level(4), EFFECT_SYNCHRO_MAT_RESTRICTION,
       [](Effect, Card c) { return c.IsLevel(3); }, true},
      {Tuner(3), Level(4), EFFECT_SYNCHRO_MAT_RESTRICTION,
       [](Effect, Card c) { return c.IsLevel(4); }, false},
  };
  for (const Case& row : cases) {
    Board board;
    board.Affect(PlaceAll(board, {row.first, row.second})[1], row.code, row.value);
    EXPECT_EQ(board.CanSpecialSummon(SynchroMonster(board, 7)), row.possible) << &row - cases;
  }
}

// The monsters asked in one listing take what an earlier one found out about a material only where
// nothing could tell them apart: an effect of the material whose value looks at the monster is
// asked for each of them, whichever is asked first.
TEST(Synchro, AMaterialIsJudgedForEachMonsterThatItsEffectsCanTellApart) {
  using Make = Callback (*)(Card first);
  struct Case {
    const char* what;
    Plain other;      // beside a Level 3 that bears the effect
    EffectCode code;  // with a value that looks at the monster, the first or the second
    Make value;
    bool first, second;  // whether each, both of Level 4, can be summoned
  };
  const Case cases[] = {
      {"kept out of the first", Tuner(1), EFFECT_CANNOT_BE_SYNCHRO_MATERIAL,
       [](Card first) -> Callback { return [first](Effect, Card c) { return c == first; }; }, false,
       true},
      {"kept out of the second", Tuner(1), EFFECT_CANNOT_BE_SYNCHRO_MATERIAL,
       [](Card first) -> Callback { return [first](Effect, Card c) { return c != first; }; }, true,
       false},
      {"a Tuner for the second", Level(1), EFFECT_CAN_BE_TUNER,
       [](Card first) -> Callback { return [first](Effect, Card c) { return c != first; }; }, false,
       true},
      {"Level 3 for the first and 5 for the second", Tuner(1), EFFECT_SYNCHRO_LEVEL,
       [](Card first) -> Callback {
         return [first](Effect, Card c) { return c == first ? 3 : 5; };
       },
       true, false},
  };
  for (const Case& row : cases) {
    Board board;
    const Group materials = PlaceAll(board, {row.other, Level(3)});
    const Card first = SynchroMonster(board, 4), second = SynchroMonster(board, 4);
    board.Affect(materials[1], row.code, row.value(first));
    EXPECT_EQ(board.CanSpecialSummon(first), row.first) << row.what;
    EXPECT_EQ(board.CanSpecialSummon(second), row.second) << row.what;
  }
}

// A material whose leave to serve is asked of a script is looked at anew once the script has
// changed the duel: here the second monster asked makes a Tuner of it as it asks, after the first
// found that it was none.
TEST(Synchro, AMaterialIsLookedAtAnewOnceAskingAboutItChangedIt) {
  struct Asked {
    int times = 0;
  };
  for (const int tuner_at : {0, 2}) {
    Board board;
    const Card three = PlaceAll(board, {Level(3), Level(1)})[0];
    board.Affect(three, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL, [three, tuner_at](Effect, Card) {
      if (++Duel::State<Asked>().times == tuner_at) {
        SingleEffect(three, EFFECT_ADD_TYPE).SetValue(TYPE_TUNER).Register();
      }
      return false;
    });
    SynchroMonster(board, 4);
    const Card second = SynchroMonster(board, 4);
    EXPECT_EQ(board.CanSpecialSummon(second), tuner_at != 0) << tuner_at;
    EXPECT_EQ(Duel::State<Asked>().times, 2) << tuner_at;
  }
}

// A monster asked after one that found no Tuner among the same cards still looks for one wherever
// something could bring it: a Tuner from the hand by its own leave or by a host on the field, a
// Tuner of the opponent's with leave, or a monster that may stand in for one.
TEST(Synchro, AMonsterAskedAfterOneThatFoundNoTunerStillFindsOneThatItMayUse) {
  struct Case {
    const char* what;
    void (*arrange)(Board& board, Card non_tuner);
    Synchro::Materials second;
    bool possible;  // whether the Level 5 monster, asked second, can be summoned
  };
  const auto nothing = [](Board&, Card) {};
  const Case cases[] = {
      {"no Tuner anywhere", nothing, {}, false},
      {"a Tuner in the hand",
       [](Board& board, Card) { board.Place(me, LOCATION_HAND, Tuner(1)); },
       {},
       false},
      {"a Tuner in the hand with leave",
       [](Board& board, Card) {
         board.Affect(board.Place(me, LOCATION_HAND, Tuner(1)), EFFECT_SYNCHRO_MAT_FROM_HAND);
       },
       {},
       true},
      {"a host for a Tuner in the hand",
       [](Board& board, Card non_tuner) {
         board.Place(me, LOCATION_HAND, Tuner(1));
         Synchro::AddHandMaterialEffect(non_tuner, 1);
       },
       {},
       true},
      {"the opponent's Tuner with leave",
       [](Board& board, Card) {
         board.Affect(board.Place(opponent, LOCATION_MZONE, Tuner(1)), EFFECT_SYNCHRO_MATERIAL);
       },
       {},
       true},
      {"the opponent's Tuner without leave",
       [](Board& board, Card) { board.Place(opponent, LOCATION_MZONE, Tuner(1)); },
       {},
       false},
      {"a stand-in beside another",
       [](Board& board, Card) { PlaceAll(board, {Level(1)}); },
       {.tuner_substitute = &Card::IsFaceup},
       true},
  };
  for (const Case& row : cases) {
    Board board;
    const Card non_tuner = board.Place(me, LOCATION_MZONE, Level(4));
    row.arrange(board, non_tuner);
    const Card first = SynchroMonster(board, 9), second = SynchroMonster(board, 5, row.second);
    EXPECT_FALSE(board.CanSpecialSummon(first)) << row.what;
    EXPECT_EQ(board.CanSpecialSummon(second), row.possible) << row.what;
  }
}

// A monster asked after one whose Level the same cards could not reach still finds materials that
// add up to its own wherever something could bring them: a monster from the hand by its own leave
// or by a host on the field, a monster of the opponent's with leave, or a Synchro Level that the
// monster itself is given. What must be material is asked for each monster.
TEST(Synchro, AMonsterAskedAfterOneWhoseLevelWasOutOfReachStillFindsItsOwn) {
  struct Case {
    const char* what;
    void (*arrange)(Board& board, Card non_tuner);
    bool possible;  // whether the Level 6 monster, asked second, can be summoned
  };
  const Case cases[] = {
      {"nothing more", [](Board&, Card) {}, false},
      {"a monster in the hand",
       [](Board& board, Card) { board.Place(me, LOCATION_HAND, Level(2)); }, false},
      {"a monster in the hand with leave",
       [](Board& board, Card) {
         board.Affect(board.Place(me, LOCATION_HAND, Level(2)), EFFECT_SYNCHRO_MAT_FROM_HAND);
       },
       true},
      {"a host for a monster in the hand",
       [](Board& board, Card non_tuner) {
         board.Place(me, LOCATION_HAND, Level(2));
         Synchro::AddHandMaterialEffect(non_tuner, 1);
       },
       true},
      {"the opponent's monster with leave",
       [](Board& board, Card) {
         board.Affect(board.Place(opponent, LOCATION_MZONE, Level(2)), EFFECT_SYNCHRO_MATERIAL);
       },
       true},
      {"the opponent's monster without leave",
       [](Board& board, Card) { board.Place(opponent, LOCATION_MZONE, Level(2)); }, false},
      {"Level 5 for a Level 6 monster",
       [](Board& board, Card non_tuner) {
         board.Affect(non_tuner, EFFECT_SYNCHRO_LEVEL,
                      [](Effect, Card synchro) { return synchro.IsLevel(6) ? 5 : 3; });
       },
       true},
  };
  for (const Case& row : cases) {
    Board board;
    const Card non_tuner = PlaceAll(board, {Tuner(1), Level(3)})[1];
    row.arrange(board, non_tuner);
    const Card first = SynchroMonster(board, 9), second = SynchroMonster(board, 6);
    EXPECT_FALSE(board.CanSpecialSummon(first)) << row.what;
    EXPECT_EQ(board.CanSpecialSummon(second), row.possible) << row.what;
  }

  Board board;
  const Card non_tuner = PlaceAll(board, {Tuner(1), Level(3)})[1];
  Group asked;
  PlayerEffect(non_tuner, LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
      .SetValue([&](Effect, Card synchro) {
        asked.AddCard(synchro);
        return REASON_SYNCHRO;
      })
      .Register();
  const Card first = SynchroMonster(board, 9), second = SynchroMonster(board, 6);
  EXPECT_FALSE(board.CanSpecialSummon(second));
  EXPECT_TRUE(asked.Equal(first + second));
}

// Once two monsters have found that the field gives them nothing, a third still finds materials
// where it gives that one some: a stand-in where there is no Tuner, or a Level within reach.
TEST(Synchro, AMonsterAskedAfterTheFieldWasFoundWantingStillFindsItsOwn) {
  struct Case {
    const char* what;
    std::vector<Plain> field;
    int third_level;
    Synchro::Materials third;
  };
  const Case cases[] = {
      {"a stand-in where there is no Tuner",
       {Level(4), Level(1)},
       5,
       {.tuner_substitute = &Card::IsFaceup}},
      {"a Level within reach", {Tuner(1), Level(3)}, 4, {}},
  };
  for (const Case& row : cases) {
    Board board;
    PlaceAll(board, row.field);
    const Card first = SynchroMonster(board, 9), second = SynchroMonster(board, 6),
               third = SynchroMonster(board, row.third_level, row.third);
    EXPECT_FALSE(board.CanSpecialSummon(first)) << row.what;
    EXPECT_FALSE(board.CanSpecialSummon(second)) << row.what;
    EXPECT_TRUE(board.CanSpecialSummon(third)) << row.what;
  }
}

TEST(Synchro, MaterialsLeaveWithTheirReasonAndMakeRoom) {
  Board board;
  Group g = PlaceAll(board, {Tuner(3), Level(4), Level(4), Level(1), Level(8)});
  Card synchro = SynchroMonster(board, 7);
  Reason told = REASON_NONE;
  Watcher(g[0], EVENT_BE_MATERIAL)
      .SetOperation([&](const Call& call) { told = call.r; })
      .Register();

  board.SpecialSummon(synchro).ChooseNothing().Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  board.SpecialSummon(synchro).Offering({g[0], g[1], g[2]}).Choose({g[0], g[2]}).Resolve();
  EXPECT_EQ(synchro.GetSummonType(), SUMMON_TYPE_SYNCHRO);
  EXPECT_TRUE(synchro.GetMaterial().Equal(g[0] + g[2]));
  EXPECT_TRUE(g[2].IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(g[2].GetReason(), REASON_MATERIAL | REASON_SYNCHRO);
  EXPECT_EQ(g[2].GetReasonCard(), synchro);
  EXPECT_EQ(told, REASON_SYNCHRO);
}

TEST(Synchro, MaterialsFromElsewhereNeedLeave) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, Tuner(3));
  Card theirs = board.Place(opponent, LOCATION_MZONE, Level(5));
  Group hand = PlaceAll(board, {Level(2), Level(2), Level(6)}, LOCATION_HAND);
  Card five = SynchroMonster(board, 5), seven = SynchroMonster(board, 7);
  Card eight = SynchroMonster(board, 8), nine = SynchroMonster(board, 9);
  for (Card c : {five, seven, eight, nine}) EXPECT_FALSE(c.IsSynchroSummonable());

  board.Affect(theirs, EFFECT_SYNCHRO_MATERIAL);
  EXPECT_TRUE(eight.IsSynchroSummonable());
  Synchro::AddHandMaterialEffect(tuner, 1, [](Card c) { return c.IsLevel(2); });
  EXPECT_TRUE(five.IsSynchroSummonable());
  EXPECT_FALSE(seven.IsSynchroSummonable()) << "one host brings one card";
  Effect leave = board.Affect(hand[2], EFFECT_SYNCHRO_MAT_FROM_HAND).SetCountLimit(1, 77);
  board.SpecialSummon(nine).Choose({tuner, hand[2]}).Resolve();
  EXPECT_TRUE(nine.IsSynchroSummoned());
  EXPECT_FALSE(leave.CheckCountLimit(me));
}

TEST(Synchro, MarksAndCustomRulesJudgeTheWholeSelection) {
  Board board;
  Group g = PlaceAll(board, {Tuner(3), Level(1)});
  Card guest = board.Place(me, LOCATION_HAND, Level(2));
  Card five = SynchroMonster(board, 5), six = SynchroMonster(board, 6);
  constexpr EffectCode mark = EFFECT_HAND_SYNCHRO + EFFECT_SYNCHRO_CHECK;
  board.Affect(g[0], EFFECT_HAND_SYNCHRO, [](Effect e, Card c) {
    SingleEffect(e.GetHandler(), mark)
        .SetTarget([](Effect, Card, Group others) { return others.size() < 2; })
        .RegisterOn(c);
    return true;
  });
  EXPECT_TRUE(five.IsSynchroSummonable());
  EXPECT_FALSE(six.IsSynchroSummonable());
  EXPECT_FALSE(guest.IsHasEffect(mark));
  SingleEffect(g[0], EFFECT_SYNCHRO_MATERIAL_CUSTOM)
      .SetOperation([](Effect, Group materials) { return materials.size() == 3; })
      .Register();
  EXPECT_FALSE(five.IsSynchroSummonable());
}

TEST(Synchro, AnEffectNarrowsTheMaterials) {
  Board board;
  Group g = PlaceAll(board, {Tuner(3), Level(4), Level(4), Level(1)});
  Card buried = board.Place(me, LOCATION_GRAVE, Level(4));
  Card synchro = SynchroMonster(board, 7);
  EXPECT_FALSE(synchro.IsSynchroSummonable({.required = g[3]}));
  EXPECT_FALSE(synchro.IsSynchroSummonable({.pool = g[1] + g[2]}));
  EXPECT_FALSE(synchro.IsSynchroSummonable({.check = [](const Group&) { return false; }}));
  EXPECT_TRUE(synchro.IsSynchroSummonable({.pool = g[0] + buried}));

  board.Do(me, [&](const Call&) { Duel::SynchroSummon(me, synchro, {.required = g[2]}); })
      .Choose(g[0])
      .Resolve();
  EXPECT_TRUE(synchro.GetMaterial().Equal(g[0] + g[2]));
}

TEST(Synchro, AMaterialThatLeavesBeforeTheChainEndsIsNotUsed) {
  Board board;
  Group g = PlaceAll(board, {Tuner(3), Level(4)});
  Card synchro = SynchroMonster(board, 7);
  board
      .Do(me,
          [&](const Call&) {
            Duel::SynchroSummon(me, synchro, {.pool = g});
            Duel::SendtoHand(g[1], REASON_EFFECT);
          })
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
}

// ---- Xyz

TEST(Xyz, MaterialsShareALevel) {
  struct Case {
    const char* name;
    std::vector<Plain> field;
    Xyz::Materials materials;
    bool possible;
  };
  const Plain xyz = {.type = TYPE_XYZ};
  const Case cases[] = {
      {"two", {Level(4), Level(3), Level(4)}, {.level = 4}, true},
      {"too few", {Level(4), Level(4)}, {.level = 4, .count = 3}, false},
      {"a token", {Level(4), {.type = TYPES_TOKEN}}, {.level = 4}, false},
      {"a Rank", {Level(4), xyz}, {.level = 4}, false},
      {"no Level asked", {xyz, xyz}, {.filter = material::OfType(TYPE_XYZ)}, true},
      {"check",
       {Level(4), Level(4)},
       {.level = 4, .check = material::Including(&Card::IsXyzMonster)},
       false},
  };
  for (const Case& row : cases) {
    Board board;
    PlaceAll(board, row.field);
    EXPECT_EQ(board.CanSpecialSummon(XyzMonster(board, row.materials)), row.possible) << row.name;
  }
}

TEST(Xyz, ABannedMonsterIsNoMaterialOfThatKind) {
  struct Case {
    EffectCode ban;
    bool xyz, link;  // can be summoned
  };
  const Case cases[] = {
      {EFFECT_NONE, true, true},
      {EFFECT_CANNOT_BE_XYZ_MATERIAL, false, true},
      {EFFECT_CANNOT_BE_LINK_MATERIAL, true, false},
  };
  for (const Case& row : cases) {
    Board board;
    Group field = PlaceAll(board, {Level(4), Level(4)});
    if (row.ban != EFFECT_NONE) board.Affect(field[0], row.ban, 1);
    EXPECT_EQ(board.CanSpecialSummon(XyzMonster(board, {.level = 4})), row.xyz) << row.ban;
    EXPECT_EQ(board.CanSpecialSummon(LinkMonster(board, 2, {.min = 2})), row.link) << row.ban;
    EXPECT_EQ(field[0].IsCanBeXyzMaterial({}, me), row.xyz);
    EXPECT_EQ(field[0].IsCanBeLinkMaterial({}, me), row.link);
  }
}

TEST(Xyz, XyzAndLinkMaterialsAreToldTheirKindAlone) {
  for (bool xyz : {true, false}) {
    Board board;
    Group g = PlaceAll(board, {Level(4), Level(4)});
    Card summoned = xyz ? XyzMonster(board, {.level = 4}) : LinkMonster(board, 2, {.min = 2});
    Reason told = REASON_NONE;
    Card by;
    Watcher(g[0], EVENT_BE_MATERIAL)
        .SetOperation([&](const Call& call) {
          told = call.r;
          by = call.eg.GetFirst();
        })
        .Register();
    board.SpecialSummon(summoned).Choose(g).Resolve();
    EXPECT_EQ(told, xyz ? REASON_XYZ : REASON_LINK);
    EXPECT_EQ(by, summoned);
    EXPECT_EQ(g[0].GetReasonCard(), summoned);
    EXPECT_TRUE(g[0].IsReason(REASON_MATERIAL));
  }
}

TEST(Xyz, MaterialsAreAttachedAndTheirOwnAreLost) {
  Board board;
  Group g = PlaceAll(board, {Level(4), Level(4), {.type = TYPE_XYZ}, Level(4)});
  Card old = board.Attach(g[2]);
  board.Affect(g[2], EFFECT_XYZ_LEVEL, 4);
  Card xyz = XyzMonster(board, {.level = 4, .max = Xyz::InfiniteMats});
  EXPECT_FALSE(xyz.IsXyzSummonable({.min = 5}));
  board.SpecialSummon(xyz).Choose(g - g[3]).Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(g - g[3]));
  EXPECT_TRUE(g[0].IsReason(REASON_XYZ));
  EXPECT_EQ(g[0].GetReasonCard(), xyz);
  EXPECT_TRUE(old.IsLocation(LOCATION_GRAVE));
}

// An effect that summons on top of one monster attaches it, records it and completes the summon,
// so that the monster can be revived; a forced material of another card keeps the monster out.
TEST(Xyz, AnEffectSummonsOnTopOfOneMaterial) {
  Board board;
  Card material = board.Place(me, LOCATION_MZONE, Level(1));
  Card xyz = board.Place(me, LOCATION_EXTRA, Plain{.type = TYPE_XYZ, .level = 1});
  xyz.EnableReviveLimit();
  board
      .Do(me,
          [&](const Call& call) {
            EXPECT_TRUE(Xyz::MayBeSoleMaterial(me, material));
            EXPECT_TRUE(Xyz::CanSummonOnTop(call, material, xyz));
            EXPECT_TRUE(Xyz::SummonOnTop(call, material, xyz));
          })
      .Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
  EXPECT_EQ(material.GetOverlayTarget(), xyz);
  EXPECT_TRUE(xyz.GetMaterial().IsContains(material));
  Duel::SendtoGrave(xyz, REASON_EFFECT);
  board.SummonByEffect(xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));

  Card other = board.Place(me, LOCATION_MZONE, Level(1));
  PlayerEffect(other, LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
      .SetValue(REASON_XYZ)
      .Register();
  EXPECT_FALSE(Xyz::MayBeSoleMaterial(me, material));
  EXPECT_TRUE(Xyz::MayBeSoleMaterial(me, other));
}

TEST(Xyz, TheAlternativeTakesOverMaterialsAndPaysItsCost) {
  Board board;
  Card base = board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_XYZ});
  Card old = board.Attach(base);
  auto once = [](const Call& call) {
    if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, 77);
    return static_cast<bool>(Duel::RegisterFlagEffect(call.tp, 77, RESET_PHASE | PHASE_END));
  };
  Xyz::Materials materials = {.level = 5,
                              .alternative = material::OfType(TYPE_XYZ),
                              .description = StringId(7700 << 8),
                              .cost = once};
  Card first = XyzMonster(board, materials), second = XyzMonster(board, materials);
  EXPECT_FALSE(first.IsXyzSummonable({.min = 2}));
  board.SpecialSummon(first).Choose(base).Resolve();
  EXPECT_TRUE(first.GetOverlayGroup().Equal(base + old));
  EXPECT_FALSE(board.CanSpecialSummon(second));
  PlaceAll(board, {Level(5), Level(5)});
  EXPECT_TRUE(board.CanSpecialSummon(second, Which::kStandard));
  EXPECT_FALSE(board.CanSpecialSummon(second, 0));
}

TEST(Xyz, DetachCostsTellWhatTheyDetached) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_XYZ});
  Group g;
  for (int i = 0; i < 4; ++i) g.AddCard(board.Attach(xyz));
  Group seen;
  auto paid_by = [&](Callback cost) {
    return Ignition(xyz, LOCATION_MZONE)
        .SetCost(cost)
        .SetOperation([&](const Call& call) { seen = Cost::Detached(call.e); })
        .Register();
  };
  Effect two = paid_by(Cost::DetachFromSelf(2));
  Effect choice = paid_by(Cost::DetachChoiceFromSelf([](const Call&) {
    return std::vector{1, 3, 5};
  }));
  EXPECT_FALSE(
      board.CanActivate(xyz, paid_by(Cost::DetachFromSelf(1, [](const Call&) { return 0; }))));

  board.Activate(xyz, choice).Announce(3).Choose(g - g[1]).Resolve();
  EXPECT_TRUE(seen.Equal(g - g[1]));
  EXPECT_TRUE(g[0].IsReason(REASON_COST));
  EXPECT_FALSE(board.CanActivate(xyz, two));
}

// ---- Link

TEST(Link, ALinkMonsterCountsAsOneOrAsItsRating) {
  struct Case {
    std::vector<Plain> field;
    int rating;
    Link::Materials materials;
    bool possible;
  };
  const Case cases[] = {
      {{Level(1), Level(2)}, 2, {.min = 2}, true},
      {{Level(1), Level(2)}, 3, {.min = 2}, false},
      {{LinkOf(2), Level(2)}, 3, {.min = 2}, true},
      {{LinkOf(2), Level(2)}, 3, {.min = 3}, false},
      {{LinkOf(3), Level(2)}, 2, {.min = 2}, true},
      {{LinkOf(3), Level(2)}, 3, {.min = 2}, false},
      {{Level(1), Level(2), Level(3)}, 3, {.min = 2, .max = 2}, false},
      {{Plain{.code = 900}, Plain{.code = 900}}, 2, {.min = 2, .check = aux::dncheck}, false},
      {{Level(1)}, 1, {.condition = [](Effect) { return false; }}, false},
  };
  for (const Case& row : cases) {
    Board board;
    PlaceAll(board, row.field);
    EXPECT_EQ(board.CanSpecialSummon(LinkMonster(board, row.rating, row.materials)), row.possible)
        << &row - cases;
  }
}

TEST(Link, TheMaterialsMustLeaveAZoneAndHoldTheForcedCards) {
  Board board;
  Card blocker = board.Place(me, LOCATION_EMZONE, Plain{.type = TYPE_FUSION});
  Card other = board.Place(me, LOCATION_MZONE);
  Card link = LinkMonster(board, 1, {});
  EXPECT_FALSE(link.IsLinkSummonable({.required = other}));
  Effect forced = PlayerEffect(other, LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
                      .SetValue(REASON_LINK)
                      .Register();
  EXPECT_FALSE(link.IsLinkSummonable());
  forced.Reset();
  board.SpecialSummon(link).Offering({blocker}).Choose(blocker).Resolve();
  EXPECT_TRUE(link.IsLinkSummoned() && link.IsInExtraMZone());
}

TEST(Link, AnExtraMaterialIsOfferedJudgedUsedAndWithdrawn) {
  Board board;
  Group g = PlaceAll(board, {Level(1), Level(2)});
  Card helper = board.Place(me, LOCATION_HAND);
  int open_offers = 0;
  Group used;
  PlayerEffect(helper, LOCATION_HAND, EFFECT_EXTRA_MATERIAL, Side::You)
      .SetValue([&](Effect e, const ExtraMaterial& ask) {
        if (ask.stage == ExtraMaterial::kOffer) ++open_offers;
        if (ask.stage == ExtraMaterial::kUsed) used = ask.used;
        if (ask.stage == ExtraMaterial::kDone) --open_offers;
        return Group(e.GetHandler());
      })
      .SetOperation([&](Effect, Group materials) { return materials.IsContains(g[1]); })
      .Register();
  Card link = LinkMonster(board, 2, {.min = 2});
  EXPECT_FALSE(link.IsLinkSummonable({.required = g[0], .check = [&](const Group& materials) {
                                        return materials.IsContains(helper);
                                      }}));
  board.SpecialSummon(link).Choose({helper, g[1]}).Resolve();
  EXPECT_TRUE(helper.IsLocation(LOCATION_GRAVE) && helper.IsReason(REASON_LINK));
  EXPECT_TRUE(used.Equal(helper));
  EXPECT_EQ(open_offers, 0);
}

// ---- Pendulum

Card Scale(Board& board, int scale, Location place = LOCATION_PZONE) {
  Card c = board.Place(me, place, Plain{.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = scale});
  Pendulum::AddProcedure(c);
  return c;
}

TEST(Pendulum, OncePerTurnBetweenTheScalesUnlessGrantedMore) {
  Board board;
  Card scale = Scale(board, 6);
  Card second = Scale(board, 2, LOCATION_HAND);
  Group g =
      PlaceAll(board, {Level(2), Level(3), Level(4), Level(5), Level(5), Level(6)}, LOCATION_HAND);
  EXPECT_FALSE(board.CanSpecialSummon(scale));
  board.Activate(second).Resolve();
  ASSERT_TRUE(second.IsLocation(LOCATION_PZONE));

  board.SpecialSummon(scale).Offering({g[1], g[2], g[3], g[4]}).Choose({g[1], g[3]}).Resolve();
  EXPECT_TRUE(g[1].IsPendulumSummoned() && g[3].IsPendulumSummoned());
  EXPECT_FALSE(board.CanSpecialSummon(scale));

  auto grant = [&] {
    Pendulum::GrantAdditionalPendulumSummon(
        scale, me, {.filter = [](Card c) { return c.IsLevel(5); }, .id = 77});
  };
  grant();
  board.SpecialSummon(scale).Offering({g[4]}).Choose(g[4]).Resolve();
  board.Place(me, LOCATION_HAND, Level(5));
  grant();
  EXPECT_FALSE(board.CanSpecialSummon(scale));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSpecialSummon(scale));
}

TEST(Pendulum, MonstersFromTheExtraDeckNeedTheirOwnZones) {
  Board board;
  Card scale = Scale(board, 1);
  Scale(board, 8);
  board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_LINK, .level = 1, .markers = LINK_MARKER_LEFT},
              {.sequence = 1});
  for (int sequence : {2, 3, 4}) board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = sequence});
  Plain pendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM};
  Group extra = board.Fill(me, LOCATION_EXTRA, 2, pendulum, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_EXTRA, Plain{.type = TYPE_FUSION | TYPE_PENDULUM});
  Card held = board.Place(me, LOCATION_HAND);

  board.SpecialSummon(scale)
      .Offering({held, extra[0], extra[1]})
      .Choose({held, extra[0]})
      .Resolve();
  EXPECT_TRUE(extra[0].IsInExtraMZone());
  EXPECT_TRUE(held.IsInMainMZone());
}

// The large pool: twenty monsters in the hand and twenty face-up in the Extra Deck, with no Link
// monster to point to a Main Monster Zone.
TEST(Pendulum, AFullHandAndExtraDeckFillTheMainZonesAndOneExtraZone) {
  Board board;
  Card scale = Scale(board, 1);
  Scale(board, 8);
  Group held = board.Fill(me, LOCATION_HAND, 20);
  Group extra = board.Fill(me, LOCATION_EXTRA, 20, {.type = TYPE_EFFECT | TYPE_PENDULUM},
                           {.position = POS_FACEUP_DEFENSE});
  board.SpecialSummon(scale)
      .Choose({held[0], held[4], held[9], held[13], extra[6], held[19]})
      .Resolve();
  for (Card c : {held[0], held[4], held[9], held[13], held[19]}) EXPECT_TRUE(c.IsInMainMZone());
  EXPECT_TRUE(extra[6].IsInExtraMZone());
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 6);
}

TEST(Pendulum, ARecordedActivationMarksOnlyTheCardActivatedSo) {
  constexpr Passcode kRecord = 900777001;
  Board board;
  Plain pendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 3};
  Card activated = board.Place(me, LOCATION_HAND, pendulum);
  Card placed = board.Place(me, LOCATION_HAND, pendulum);
  for (Card c : {activated, placed}) {
    Pendulum::AddProcedure(c, false);
    Pendulum::AddRecordedActivation(c, kRecord, RESETS_STANDARD_PHASE_END);
  }
  board.Activate(activated).Resolve();
  ASSERT_TRUE(activated.IsLocation(LOCATION_PZONE));
  board.Do(me, [&](const Call&) { Duel::MoveToField(placed, me, {.location = LOCATION_PZONE}); })
      .Resolve();
  EXPECT_TRUE(activated.HasFlagEffect(kRecord));
  EXPECT_FALSE(placed.HasFlagEffect(kRecord));
  board.EndTurn().Resolve();
  EXPECT_FALSE(activated.HasFlagEffect(kRecord));
}

TEST(Xyz, AnEquipCardWithLeaveIsMaterialBesideItsMonster) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ});
  Xyz::AddProcedure(xyz, {.level = 4});
  Card monster = board.Place(me, LOCATION_MZONE);
  Card equip = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Equip(equip, monster);
  EXPECT_FALSE(board.CanSpecialSummon(xyz));
  board.Affect(equip, EFFECT_EQUIP_SPELL_XYZ_MAT);
  board.SpecialSummon(xyz).Choose({monster, equip}).Resolve();
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(monster + Group(equip)));
}

// The procedures asked in one listing find the cards of each place apart: the hand for a Synchro
// monster, the Spell & Trap Zones for an Xyz monster and the monsters for both.
TEST(Xyz, ProceduresAskedTogetherFindEachPlaceApart) {
  Board board;
  const Card monster = board.Place(me, LOCATION_MZONE, Level(4));
  const Card equip = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Equip(equip, monster);
  board.Affect(equip, EFFECT_EQUIP_SPELL_XYZ_MAT);
  board.Affect(board.Place(me, LOCATION_HAND, Tuner(1)), EFFECT_SYNCHRO_MAT_FROM_HAND);
  const Card synchro = SynchroMonster(board, 5);
  const Card xyz = XyzMonster(board, {.level = 4});
  EXPECT_TRUE(board.CanSpecialSummon(synchro));
  EXPECT_TRUE(board.CanSpecialSummon(xyz));
}

}  // namespace
