#include <chrono>
#include <climits>
#include <random>
#include <set>

#include "board.h"

namespace {

constexpr Passcode kA = 900000001, kB = 900000002, kC = 900000003;
constexpr Passcode kSubstitute = 900000004, kBanned = 900000005;

Card PlaceFusion(Board& board) {
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  fusion.EnableReviveLimit();
  return fusion;
}

Card PlaceFusionSpell(Board& board, const Fusion::Options& options = {}) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell, options);
  return spell;
}

Group Graveyard(const Call& call) { return Duel::GetFieldGroup(call.tp, LOCATION_GRAVE); }

bool DifferentNames(Card card, const AsMaterial& as, const Group& chosen) {
  return !(chosen - card).IsExists([&](Card other) {
    return other.IsSummonCode(card.GetCode(), as);
  });
}

// The module keeps the names of the materials and the most materials that a procedure takes.
TEST(FusionMaterials, TheModuleCountsTheMaterials) {
  Board board;
  Card pair = PlaceFusion(board);
  Fusion::AddProcMix(pair, {kA, kB});
  EXPECT_EQ(pair.GetMetatable().material_count, 2);
  Card trio = PlaceFusion(board);
  Fusion::AddProcMixN(trio, {{kA, 2}, {material::OfRace(RACE_DRAGON), 1}});
  EXPECT_EQ(trio.GetMetatable().material_count, 3);
  EXPECT_EQ(trio.GetMetatable().material, std::vector<Passcode>{kA});
}

TEST(FusionMaterials, ProceduresAcceptOnlyTheirOwnSets) {
  auto named = [](Card c) { Fusion::AddProcMix(c, {kA, kB}); };
  auto strict = [](Card c) { Fusion::AddProcMix(c, {kA, kB}, {.substitutes = false}); };
  auto either = [](Card c) { Fusion::AddProcMix(c, {{kA, kB}, kC}); };
  auto overlapping = [](Card c) { Fusion::AddProcMix(c, {material::OfRace(RACE_WARRIOR), kA}); };
  auto dragon = [](Card c) {
    Fusion::AddProcMixN(c, {{kA, 2}, {material::OfRace(RACE_DRAGON), 1}});
  };
  auto different = [](Card c) { Fusion::AddProcMixN(c, DifferentNames, 3); };
  auto repeated = [](Card c) { Fusion::AddProcMixRep(c, &Card::IsMonster, 2, 99, {kA}); };
  struct Case {
    const char* name;
    void (*procedure)(Card);
    std::vector<Passcode> hand;
    bool possible;
  };
  const Case cases[] = {
      {"both names", named, {kA, kB}, true},
      {"one name twice", named, {kA, kA}, false},
      {"one substitute", named, {kSubstitute, kB}, true},
      {"two substitutes", named, {kSubstitute, kSubstitute}, false},
      {"no substitutes allowed", strict, {kSubstitute, kB}, false},
      {"a list fills one material", either, {kA, kB}, false},
      {"one of a list", either, {kB, kC}, true},
      {"a card that fits both goes where needed", overlapping, {kA, kB}, true},
      {"one card cannot be both", overlapping, {kA}, false},
      {"a banned card", overlapping, {kA, kBanned}, false},
      {"a substitute replaces only a name", dragon, {kA, kA, kSubstitute}, false},
      {"a repeated name", different, {kA, kB, kA}, false},
      {"three names", different, {kA, kA, kB, kC}, true},
      {"too few to repeat", repeated, {kA, kB}, false},
      {"enough to repeat", repeated, {kB, kC, kA}, true},
      {"a large pool without the fixed one", repeated, std::vector<Passcode>(40, kB), false},
  };
  for (const Case& c : cases) {
    Board board;
    c.procedure(PlaceFusion(board));
    for (Passcode code : c.hand) {
      Card card = board.Place(me, LOCATION_HAND, Plain{.code = code});
      if (code == kSubstitute) board.Affect(card, EFFECT_FUSION_SUBSTITUTE);
      if (code == kBanned) board.Affect(card, EFFECT_CANNOT_BE_FUSION_MATERIAL, 1);
    }
    EXPECT_EQ(board.CanActivate(PlaceFusionSpell(board)), c.possible) << c.name;
  }
}

// A material given as a name or a filter is a named one: a substitute may stand in for the name,
// never for the other material too, and the name is recorded.
TEST(FusionMaterials, ANameOrAFilterIsOpenToASubstitute) {
  const Plain a = {.code = kA}, b = {.code = kB}, dragon = {.race = RACE_DRAGON},
              substitute = {.code = kSubstitute};
  struct Case {
    const char* name;
    std::vector<Plain> hand;
    bool possible;
  };
  const Case cases[] = {
      {"the name", {a, b}, true},
      {"the filter", {dragon, b}, true},
      {"a substitute for the name", {substitute, b}, true},
      {"a substitute for the other name", {a, substitute}, true},
      {"two substitutes", {substitute, substitute}, false},
      {"neither", {{}, b}, false},
  };
  for (const Case& c : cases) {
    Board board;
    Card fusion = PlaceFusion(board);
    Fusion::AddProcMix(fusion, {Fusion::Material({kA}, material::OfRace(RACE_DRAGON)), kB});
    EXPECT_EQ(fusion.GetMetatable().material, (std::vector<Passcode>{kA, kB}));
    for (const Plain& card : c.hand) {
      Card placed = board.Place(me, LOCATION_HAND, card);
      if (card.code == kSubstitute) board.Affect(placed, EFFECT_FUSION_SUBSTITUTE);
    }
    EXPECT_EQ(board.CanActivate(PlaceFusionSpell(board)), c.possible) << c.name;
  }
}

// A card that must be material counts as one to choose, even where the pool offers none.
TEST(FusionMaterials, AnEmptyPoolStillHoldsTheRequiredCards) {
  Board board;
  Card single = PlaceFusion(board);
  Fusion::AddProcMixN(single, kA, 1);
  Card pair = PlaceFusion(board);
  Fusion::AddProcMix(pair, {kA, kB});
  Card a = board.Place(me, LOCATION_HAND, Plain{.code = kA});
  EXPECT_TRUE(single.CheckFusionMaterial({}, {.required = a}));
  EXPECT_FALSE(single.CheckFusionMaterial({}, {}));
  EXPECT_FALSE(pair.CheckFusionMaterial({}, {.required = a}));
  EXPECT_TRUE(pair.CheckFusionMaterial(Group(board.Place(me, LOCATION_HAND, Plain{.code = kB})),
                                       {.required = a}));
}

TEST(FusionSummon, MaterialsLeaveAndTheStagesRunInOrder) {
  Board board;
  Card fusion = PlaceFusion(board);
  Fusion::AddProcMix(fusion, {kA, kB});
  Card a = board.Place(me, LOCATION_HAND, Plain{.code = kA});
  Card b = board.Place(me, LOCATION_MZONE, Plain{.code = kB});
  std::string steps;
  Watcher(a, EVENT_BE_MATERIAL)
      .SetOperation([&](const Call& call) {
        if (call.r == REASON_FUSION && call.eg.Equal(fusion)) steps += "material ";
      })
      .Register();
  Card spell =
      PlaceFusionSpell(board, {.on_arrival = [&](const Call&, Card) { steps += "arrival "; },
                               .on_summoned = [&](const Call&, Card) { steps += "done "; },
                               .at_end = [&](const Call&) { steps += "end"; }});
  board.Activate(spell).Choose({a, b}).Resolve();

  EXPECT_EQ(steps, "arrival material done end");
  EXPECT_TRUE(fusion.IsFusionSummoned() && fusion.IsStatus(STATUS_PROC_COMPLETE));
  EXPECT_TRUE(fusion.GetMaterial().Equal(a + b));
  EXPECT_TRUE(fusion.ListsCodeAsMaterial(kA));
  EXPECT_FALSE(a.ListsCodeAsMaterial(kA));
  for (Card card : {a, b}) {
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(card.GetReason(), REASON_EFFECT | REASON_MATERIAL | REASON_FUSION);
    EXPECT_EQ(card.GetReasonCard(), fusion);
  }
}

TEST(FusionSummon, OptionsNarrowOrWidenTheMaterials) {
  auto one_from_grave = [](const Call&, const Group& chosen, Card) {
    return chosen.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }) <= 1;
  };
  struct Case {
    Fusion::Options options;
    Location a, b;
    bool possible;
  };
  const Case cases[] = {
      {{}, LOCATION_HAND, LOCATION_GRAVE, false},
      {{.matfilter = Fusion::OnFieldMat()}, LOCATION_HAND, LOCATION_MZONE, false},
      {{.matfilter = Fusion::OnFieldMat(), .extrafil = Graveyard},
       LOCATION_GRAVE,
       LOCATION_MZONE,
       true},
      {{.extrafil = Graveyard, .check = one_from_grave}, LOCATION_GRAVE, LOCATION_GRAVE, false},
      {{.extrafil = Graveyard, .check = one_from_grave}, LOCATION_GRAVE, LOCATION_HAND, true},
      {{.with_handler = true}, LOCATION_HAND, LOCATION_HAND, false},
      {{.count = 3}, LOCATION_HAND, LOCATION_HAND, false},
      {{.fusfilter = &Card::IsSpell}, LOCATION_HAND, LOCATION_HAND, false},
  };
  for (const Case& c : cases) {
    Board board;
    Fusion::AddProcMix(PlaceFusion(board), {kA, kB});
    board.Place(me, c.a, Plain{.code = kA});
    board.Place(me, c.b, Plain{.code = kB});
    EXPECT_EQ(board.CanActivate(PlaceFusionSpell(board, c.options)), c.possible) << &c - cases;
  }
}

TEST(FusionSummon, AFullFieldNeedsAMaterialThatMakesRoom) {
  for (Location place : {LOCATION_HAND, LOCATION_MZONE}) {
    Board board({.mode = DUEL_MODE_MR3});
    Fusion::AddProcMix(PlaceFusion(board), {kA, kB});
    board.Place(me, LOCATION_HAND, Plain{.code = kA});
    board.Place(me, place, Plain{.code = kB});
    board.Fill(me, LOCATION_MZONE, Duel::GetLocationCount(me, LOCATION_MZONE));
    EXPECT_EQ(board.CanActivate(PlaceFusionSpell(board)), place == LOCATION_MZONE);
  }
}

TEST(FusionSummon, GrantedMaterialsLeaveByTheGrantAndUseItUp) {
  Board board;
  Card fusion = PlaceFusion(board);
  Fusion::AddProcMix(fusion, {kA, kB});
  Card a = board.Place(me, LOCATION_GRAVE, Plain{.code = kA});
  Card b = board.Place(me, LOCATION_HAND, Plain{.code = kB});
  FieldEffect(fusion, EFFECT_EXTRA_FUSION_MATERIAL)
      .SetTargetRange(LOCATION_GRAVE, LOCATION_NONE)
      .SetCountLimit(1)
      .SetOperation(Fusion::BanishMaterial)
      .SetValue(1)
      .RegisterFor(me);
  board.Activate(PlaceFusionSpell(board)).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE));

  Fusion::AddProcMix(PlaceFusion(board), {kA, kB});
  board.Place(me, LOCATION_HAND, Plain{.code = kA});
  EXPECT_FALSE(board.CanActivate(PlaceFusionSpell(board)));
}

TEST(FusionSummon, ThePlayerPicksBetweenTwoProcedures) {
  Board board;
  Card fusion = PlaceFusion(board);
  Fusion::AddProcMix(fusion, {kA, kB});
  Fusion::AddProcMix(fusion, {kA, kC});
  Card a = board.Place(me, LOCATION_HAND, Plain{.code = kA});
  board.Place(me, LOCATION_HAND, Plain{.code = kB});
  Card c = board.Place(me, LOCATION_HAND, Plain{.code = kC});
  board.Activate(PlaceFusionSpell(board)).Option(1).Choose({a, c}).Resolve();
  EXPECT_TRUE(fusion.GetMaterial().Equal(a + c));
}

TEST(ContactFusion, IsTheOnlyWayUnlessAnEffectIgnoresTheCondition) {
  Board board;
  Card fusion = PlaceFusion(board);
  Fusion::AddProcMix(fusion, {kA, kB});
  Fusion::AddContactProc(
      fusion, [](Player tp) { return Duel::GetFieldGroup(tp, LOCATION_MZONE); },
      Fusion::BanishAsCost);
  Card a = board.Place(me, LOCATION_MZONE, Plain{.code = kA});
  board.Affect(board.Place(me, LOCATION_MZONE), EFFECT_FUSION_SUBSTITUTE);
  EXPECT_FALSE(board.CanSpecialSummon(fusion));
  Card b = board.Place(me, LOCATION_MZONE, Plain{.code = kB});
  EXPECT_FALSE(board.CanActivate(PlaceFusionSpell(board)));
  EXPECT_TRUE(board.CanActivate(PlaceFusionSpell(board, {.flags = FUSPROC_NOLIMIT})));

  board.SpecialSummon(fusion).ChooseNothing().Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  board.SpecialSummon(fusion).Choose({a, b}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE) && !fusion.IsFusionSummoned());
  EXPECT_TRUE(fusion.GetMaterial().Equal(a + b));
  EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED));
}

Card PlaceRitual(Board& board, int level) {
  Card ritual = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = level});
  ritual.EnableReviveLimit();
  return ritual;
}

Card PlaceRitualSpell(Board& board, const Ritual::Options& options = {}) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
  Ritual::CreateProc(spell, options).Register();
  return spell;
}

TEST(RitualSummon, TributesMustMakeUpTheTotal) {
  auto single = [](const Call&, const Group& chosen, Card) { return chosen.size() == 1; };
  struct Case {
    Ritual::Options options;
    std::vector<int> levels;
    bool possible;
  };
  const Case cases[] = {
      {{}, {}, false},  // the monster is not its own Tribute
      {{}, {2, 3}, false},
      {{}, {4, 3}, true},
      {{.lvtype = RITPROC_EQUAL}, {4, 3}, false},
      {{.lvtype = RITPROC_EQUAL}, {4, 3, 2}, true},
      {{.lvtype = RITPROC_EQUAL, .lv = 11}, std::vector<int>(40, 2), false},
      {{.lv = 3}, {3}, true},
      {{.lvfunc = &Card::GetAttack, .requirementfunc = &Card::GetAttack}, {1}, true},
      {{.location = LOCATION_DECK}, {6}, false},
      {{.matfilter = &Card::IsOnField}, {6}, false},
      {{.forcedselection = single}, {3, 3}, false},
  };
  for (const Case& c : cases) {
    Board board;
    PlaceRitual(board, 6);
    for (int level : c.levels) board.Place(me, LOCATION_HAND, Plain{.level = level});
    EXPECT_EQ(board.CanActivate(PlaceRitualSpell(board, c.options)), c.possible) << &c - cases;
  }
}

// Boards of many Tributes that the search must answer without trying every group: Levels alike
// but for one that no total takes, a full field that no Tribute can free over a Graveyard of Level
// 1s, and a bound of the card's own that no total of different names fits under.
TEST(RitualSummon, ALargePoolIsAnsweredWithoutTryingEveryGroup) {
  auto graveyard = [](const Call& call) {
    return Duel::GetFieldGroup(call.tp, LOCATION_GRAVE, LOCATION_NONE);
  };
  auto names_differ = [](const Call&, const Group& chosen, Card) { return aux::dncheck(chosen); };
  {
    Board board;
    Card ritual = PlaceRitual(board, 12);
    board.Place(me, LOCATION_HAND, Plain{.level = 1});
    Group twos = board.Fill(me, LOCATION_HAND, 36, {.level = 2});
    Card spell = PlaceRitualSpell(board, {.lvtype = RITPROC_EQUAL});
    Group six;
    for (int i = 0; i < 6; ++i) six.AddCard(twos[i]);
    board.Activate(spell).Choose(ritual).Offering(twos).Choose(six).Resolve();
    EXPECT_TRUE(ritual.IsRitualSummoned());
  }
  {
    Board board;
    PlaceRitual(board, 10);
    board.Fill(me, LOCATION_MZONE, 5, {.level = 11});
    board.Fill(me, LOCATION_GRAVE, 25, {.level = 1});
    Card spell = PlaceRitualSpell(board, {.lvtype = RITPROC_EQUAL, .extrafil = graveyard});
    EXPECT_FALSE(board.CanActivate(spell));
  }
  for (bool two : {false, true}) {
    Board board;
    PlaceRitual(board, 6);
    board.Fill(me, LOCATION_HAND, 31, {.level = 1});
    if (two) board.Place(me, LOCATION_HAND, Plain{.level = 2});
    Card spell = PlaceRitualSpell(board, {.lvtype = RITPROC_EQUAL,
                                          .forcedselection = names_differ,
                                          .most = [](const Call&) { return 5; }});
    EXPECT_EQ(board.CanActivate(spell), two);
  }
  // A check of the card's own, which lets no alike Tributes be tried for all, over a full field
  // whose one Tribute is a Level 1: with Level 2s it makes up no even Level that it is not one too
  // many for, and a Level 3 completes it.
  auto any = [](const Call&, const Group&, Card) { return Verdict(true); };
  for (bool three : {false, true}) {
    Board board;
    Card ritual = PlaceRitual(board, 12);
    Group twos = board.Fill(me, LOCATION_HAND, 30, {.level = 2});
    Card one = board.Place(me, LOCATION_MZONE, Plain{.level = 1});
    board.Fill(me, LOCATION_MZONE, 4, {.type = TYPE_LINK, .level = 1});
    Card odd = three ? board.Place(me, LOCATION_HAND, Plain{.level = 3}) : Card();
    Card spell = PlaceRitualSpell(board, {.forcedselection = any});
    ASSERT_EQ(board.CanActivate(spell), three);
    if (!three) continue;
    Group chosen = one + odd;
    for (int i = 0; i < 4; ++i) chosen.AddCard(twos[i]);
    board.Activate(spell).Choose(ritual).Choose(chosen).Resolve();
    EXPECT_TRUE(ritual.IsRitualSummoned() && odd.IsLocation(LOCATION_GRAVE));
  }
  // The same over a full field whose one Tribute is a Level 11, for a Level 7 and a Level 12, with
  // a Graveyard of Level 1s and a Level 7 and a check that asks for a DARK Tribute: the Level 11
  // with a Level 1, for the Level 7, or with two, for the Level 12, holds a Tribute that the total
  // could do without, so a DARK Level 1 is the only Tribute that can join it.
  auto dark = [](const Call&, const Group& chosen, Card) {
    return Verdict(chosen.IsExists([](Card card) { return card.IsAttribute(ATTRIBUTE_DARK); }));
  };
  for (bool with_dark : {false, true}) {
    Board board;
    PlaceRitual(board, 7);
    Card twelve = PlaceRitual(board, 12);
    Card eleven = board.Place(me, LOCATION_MZONE, Plain{.level = 11});
    board.Fill(me, LOCATION_MZONE, 4, {.type = TYPE_LINK, .level = 1});
    board.Fill(me, LOCATION_GRAVE, 39, {.level = 1});
    board.Place(me, LOCATION_GRAVE, Plain{.level = 7});
    Card one = with_dark
                   ? board.Place(me, LOCATION_GRAVE, Plain{.attribute = ATTRIBUTE_DARK, .level = 1})
                   : Card();
    Card spell = PlaceRitualSpell(board, {.extrafil = graveyard, .forcedselection = dark});
    ASSERT_EQ(board.CanActivate(spell), with_dark);
    if (!with_dark) continue;
    board.Activate(spell).Choose(twelve).Offering({eleven, one}).Choose({eleven, one}).Resolve();
    EXPECT_TRUE(twelve.IsRitualSummoned() && one.IsLocation(LOCATION_REMOVED));
  }
}

// A full field whose one Tribute is a Level 1, beside Links, over a Graveyard of Level 1s, for a
// Level 7 and a Level 12, with a check that gives up every group holding a field Tribute, or one
// that is not DARK: no group frees a zone that the check would take, which must be seen at once.
// A free zone, or a DARK field Tribute, lets the Graveyard make up the rest.
TEST(RitualSummon, AFieldTributeThatTheCheckRefusesMakesNoRoom) {
  using namespace std::chrono_literals;
  auto graveyard = [](const Call& call) { return Duel::GetFieldGroup(call.tp, LOCATION_GRAVE); };
  auto no_field = [](const Call&, const Group& chosen, Card) {
    bool field = chosen.IsExists(&Card::IsOnField);
    return Verdict(!field, field);
  };
  auto dark_field = [](const Call&, const Group& chosen, Card) {
    Group field = chosen.Filter(&Card::IsOnField);
    bool other = field.IsExists([](Card card) { return !card.IsAttribute(ATTRIBUTE_DARK); });
    return Verdict(!field.empty() && !other, other);
  };
  struct Case {
    MaterialsCheck check;
    int graveyard;
    Attribute attribute;  // of the field Tribute
    bool full;
    bool possible;
  };
  const Case cases[] = {
      {no_field, 25, ATTRIBUTE_EARTH, true, false},
      {no_field, 40, ATTRIBUTE_EARTH, true, false},
      {no_field, 25, ATTRIBUTE_EARTH, false, true},
      {dark_field, 25, ATTRIBUTE_EARTH, true, false},
      {dark_field, 40, ATTRIBUTE_EARTH, true, false},
      {dark_field, 25, ATTRIBUTE_DARK, true, true},
  };
  for (const Case& c : cases) {
    Board board;
    Card seven = PlaceRitual(board, 7);
    PlaceRitual(board, 12);
    Card tribute = board.Place(me, LOCATION_MZONE, Plain{.attribute = c.attribute, .level = 1});
    board.Fill(me, LOCATION_MZONE, c.full ? 4 : 3, {.type = TYPE_LINK, .level = 1});
    Group ones = board.Fill(me, LOCATION_GRAVE, c.graveyard, {.level = 1});
    Card spell = PlaceRitualSpell(board, {.extrafil = graveyard, .forcedselection = c.check});
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(board.CanActivate(spell), c.possible) << &c - cases;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms) << &c - cases;
    if (!c.possible) continue;
    Group chosen = c.full ? Group(tribute) : Group();
    for (int i = 0; chosen.size() < 7; ++i) chosen.AddCard(ones[i]);
    board.Activate(spell).Choose(seven).Choose(chosen).Resolve();
    EXPECT_TRUE(seven.IsRitualSummoned()) << &c - cases;
    EXPECT_EQ(tribute.IsLocation(LOCATION_GRAVE), c.full) << &c - cases;
  }
}

// The same board with a check that asks for a DARK Tribute and says that it reads the Attribute,
// given by the spell or by the monster: with no DARK card every group that the Level rule allows
// fails, which the search must see without trying each of them. A DARK field Tribute, or a DARK
// Level 1 in the Graveyard, lets the Graveyard make up the rest.
TEST(RitualSummon, ACheckThatSaysWhatItReadsLetsAlikeTributesBeTriedAsOne) {
  using namespace std::chrono_literals;
  auto graveyard = [](const Call& call) { return Duel::GetFieldGroup(call.tp, LOCATION_GRAVE); };
  auto has_dark = [](const Group& chosen) {
    return Verdict(chosen.IsExists([](Card card) { return card.IsAttribute(ATTRIBUTE_DARK); }));
  };
  struct Case {
    int graveyard;
    Attribute field;      // of the field Tribute
    bool dark_graveyard;  // one more Level 1, a DARK one, in the Graveyard
    bool monster_checks;  // the monster's own check, and not the spell's
    bool possible;
  };
  const Case cases[] = {
      {25, ATTRIBUTE_EARTH, false, false, false}, {40, ATTRIBUTE_EARTH, false, false, false},
      {40, ATTRIBUTE_EARTH, false, true, false},  {25, ATTRIBUTE_DARK, false, false, true},
      {25, ATTRIBUTE_EARTH, true, false, true},   {40, ATTRIBUTE_EARTH, true, true, true},
  };
  for (const Case& c : cases) {
    Board board;
    Card seven = PlaceRitual(board, 7);
    Card twelve = PlaceRitual(board, 12);
    Card tribute = board.Place(me, LOCATION_MZONE, Plain{.attribute = c.field, .level = 1});
    board.Fill(me, LOCATION_MZONE, 4, {.type = TYPE_LINK, .level = 1});
    Group ones = board.Fill(me, LOCATION_GRAVE, c.graveyard, {.level = 1});
    Card dark = c.dark_graveyard ? board.Place(me, LOCATION_GRAVE,
                                               Plain{.attribute = ATTRIBUTE_DARK, .level = 1})
                                 : Card();
    Ritual::Options options = {.extrafil = graveyard};
    if (c.monster_checks) {
      for (Card ritual : {seven, twelve}) {
        ritual.GetMetatable().ritual_custom_check = Ritual::Reading(
            &Card::GetAttribute,
            [has_dark](Effect, Player, const Group& chosen, Card) { return has_dark(chosen); });
      }
    } else {
      options.forcedselection = Ritual::Reading(
          &Card::GetAttribute,
          [has_dark](const Call&, const Group& chosen, Card) { return has_dark(chosen); });
    }
    Card spell = PlaceRitualSpell(board, options);
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(board.CanActivate(spell), c.possible) << &c - cases;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms) << &c - cases;
    if (!c.possible) continue;
    Group chosen(tribute);
    if (dark) chosen.AddCard(dark);
    for (int i = 0; chosen.size() < 7; ++i) chosen.AddCard(ones[i]);
    Group offered = ones + chosen;
    board.Activate(spell).Choose(seven).Offering(offered).Choose(chosen).Resolve();
    EXPECT_TRUE(seven.IsRitualSummoned()) << &c - cases;
    EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE) && ones[0].IsLocation(LOCATION_REMOVED))
        << &c - cases;
  }
}

// Small boards like the large ones above, many with a full field of Links and a few monsters,
// some with a Graveyard opened to the Tribute and a check given by the spell or by the monsters,
// saying what it reads or not: one that asks for a DARK Tribute, for a LIGHT one that no card is,
// for two at most, or for no field Tribute, and those of the bundled cards, for Tributes of
// different names and three at most, for one card with the rest from the field, for any but one
// card, or for three of different Types from the field. The Ritual Monsters and the Tributes
// offered are those of the groups that trying every one finds, and one of those groups summons.
TEST(RitualSummon, TheSearchAgreesWithTryingEveryGroup) {
  auto graveyard = [](const Call& call) { return Duel::GetFieldGroup(call.tp, LOCATION_GRAVE); };
  auto is_dark = [](Card card) { return card.IsAttribute(ATTRIBUTE_DARK); };
  auto is_light = [](Card card) { return card.IsAttribute(ATTRIBUTE_LIGHT); };
  enum Check { kNone, kDark, kLight, kTwo, kNoField, kNames, kHolds, kLeavesOut, kTypes, kChecks };
  std::mt19937 random(7);
  auto below = [&random](int n) { return static_cast<int>(random() % n); };
  for (int round = 0; round < 600; ++round) {
    const bool equal = below(2) == 0;
    const bool opened = below(2) == 0;
    const Check check = static_cast<Check>(below(kChecks));
    auto attribute = [&] { return below(4) == 0 ? ATTRIBUTE_DARK : ATTRIBUTE_EARTH; };
    auto code = [&] { return static_cast<Passcode>(900000100 + below(3)); };
    auto race = [&] {
      constexpr Race kRaces[] = {RACE_WARRIOR, RACE_ZOMBIE, RACE_FIEND};
      return kRaces[below(3)];
    };
    Board board;
    Group rituals;
    for (int i = below(2); i < 2; ++i) {
      constexpr int kLevels[] = {4, 7, 8, 12};
      Card ritual = PlaceRitual(board, kLevels[below(4)]);
      rituals.AddCard(ritual);
    }
    const int field = below(3) == 0 ? below(6) : 5;
    Group tributes;
    for (int i = 0; i < field; ++i) {
      if (below(3) == 0) {
        tributes.AddCard(board.Place(
            me, LOCATION_MZONE,
            Plain{
                .code = code(), .attribute = attribute(), .race = race(), .level = 1 + below(12)}));
      } else {
        board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_LINK, .level = 1 + below(3)});
      }
    }
    for (int i = below(4); i > 0; --i) {
      tributes.AddCard(board.Place(
          me, LOCATION_HAND,
          Plain{.code = code(), .attribute = attribute(), .race = race(), .level = 1 + below(6)}));
    }
    for (int i = below(6); i > 0; --i) {
      Card card = board.Place(me, LOCATION_GRAVE,
                              Plain{.code = code(),
                                    .attribute = attribute(),
                                    .race = race(),
                                    .level = below(4) == 0 ? 7 : 1});
      if (opened) tributes.AddCard(card);
    }
    // The one card that a check asks for or leaves out: a Tribute off the field, if any.
    Group off_field = tributes.Filter([](Card card) { return !card.IsOnField(); });
    const Card one = off_field.empty() ? Card() : off_field[below(off_field.size())];
    auto from_field = [](Card card) {
      return card.IsLocation(LOCATION_MZONE) && card.IsControler(me);
    };
    Ritual::Options options = {.lvtype = equal ? RITPROC_EQUAL : RITPROC_GREATER};
    if (opened) options.extrafil = graveyard;
    std::function<Verdict(const Group&)> own_check;
    if (check == kDark || check == kLight) {
      Filter wanted = check == kDark ? Filter(is_dark) : Filter(is_light);
      own_check = [wanted](const Group& chosen) { return Verdict(chosen.IsExists(wanted)); };
    } else if (check == kTwo) {
      own_check = [](const Group& chosen) {
        return Verdict(chosen.size() <= 2, chosen.size() > 2);
      };
    } else if (check == kNoField) {
      own_check = [](const Group& chosen) {
        bool field = chosen.IsExists(&Card::IsOnField);
        return Verdict(!field, field);
      };
    } else if (check == kNames) {
      own_check = [](const Group& chosen) {
        bool usable = chosen.GetClassCount(&Card::GetCode) == chosen.size() && chosen.size() <= 3;
        return Verdict(usable, !usable);
      };
    } else if (check == kHolds) {
      own_check = [one](const Group& chosen) {
        bool holds = one && chosen.IsContains(one);
        bool outside = chosen.IsExists(
            [one](Card card) { return card != one && !card.IsLocation(LOCATION_MZONE); });
        return Verdict(holds && !outside, outside);
      };
    } else if (check == kLeavesOut) {
      own_check = [one](const Group& chosen) {
        bool holds = chosen.IsContains(one);
        return Verdict(!holds, holds);
      };
    } else if (check == kTypes) {
      own_check = [from_field](const Group& chosen) {
        bool shared = chosen.GetClassCount(&Card::GetRace) != chosen.size();
        bool outside = chosen.IsExists([from_field](Card card) { return !from_field(card); });
        return Verdict(chosen.size() == 3 && !shared && !outside,
                       chosen.size() > 3 || shared || outside);
      };
    }
    // What each check reads beside the Level and the place.
    const bool says = below(2) == 0;
    Measure reads = [](Card) { return 0; };
    if (check == kDark || check == kLight) reads = &Card::GetAttribute;
    if (check == kNames) reads = &Card::GetCode;
    if (check == kTypes) reads = &Card::GetRace;
    if (check == kHolds || check == kLeavesOut) {
      reads = [one](Card card) { return static_cast<std::int64_t>(card == one); };
    }
    if (own_check && below(2) == 0) {
      Ritual::MonsterCheck of_monster = [own_check](Effect, Player, const Group& chosen, Card) {
        return own_check(chosen);
      };
      for (Card ritual : rituals) {
        ritual.GetMetatable().ritual_custom_check =
            says ? Ritual::Reading(reads, of_monster) : of_monster;
      }
    } else if (own_check) {
      MaterialsCheck of_spell = [own_check](const Call&, const Group& chosen, Card) {
        return own_check(chosen);
      };
      options.forcedselection = says ? Ritual::Reading(reads, of_spell) : of_spell;
    }
    Card spell = PlaceRitualSpell(board, options);

    // Every group of each monster's Tributes, by the rules alone.
    auto passes = [&](Card ritual, const Group& chosen) {
      int sum = 0;
      int least = INT_MAX;
      int freed = 0;
      for (Card card : chosen) {
        sum += card.GetLevel();
        least = std::min(least, card.GetLevel());
        freed += card.IsOnField();
      }
      bool total = equal ? sum == ritual.GetLevel()
                         : sum >= ritual.GetLevel() && sum - least < ritual.GetLevel();
      std::set<Passcode> names;
      std::set<Race> races;
      bool others_on_field = true;
      for (Card card : chosen) {
        names.insert(card.GetCode());
        races.insert(card.GetRace());
        others_on_field = others_on_field && (card == one || card.IsLocation(LOCATION_MZONE));
      }
      bool own =
          check == kDark      ? chosen.IsExists(is_dark)
          : check == kLight   ? chosen.IsExists(is_light)
          : check == kTwo     ? chosen.size() <= 2
          : check == kNoField ? freed == 0
          : check == kNames ? static_cast<int>(names.size()) == chosen.size() && chosen.size() <= 3
          : check == kHolds ? one && chosen.IsContains(one) && others_on_field
          : check == kLeavesOut ? !chosen.IsContains(one)
          : check == kTypes
              ? chosen.size() == 3 && races.size() == 3 && chosen.FilterCount(from_field) == 3
              : true;
      return total && own && 5 - field + freed > 0;
    };
    // For the first monster that can be summoned, the Tributes of all its groups and one group.
    Group summonable;
    Group offered;
    Group found;
    for (Card ritual : rituals) {
      Group pool = tributes + (rituals - ritual);
      for (int bits = 1; bits < 1 << pool.size(); ++bits) {
        Group chosen;
        for (int i = 0; i < pool.size(); ++i) {
          if (bits >> i & 1) chosen.AddCard(pool[i]);
        }
        if (!passes(ritual, chosen)) continue;
        if (summonable.empty()) found = chosen;
        summonable.AddCard(ritual);
        if (ritual == summonable.GetFirst()) offered.Merge(chosen);
      }
    }
    ASSERT_EQ(board.CanActivate(spell), !summonable.empty()) << round;
    if (summonable.empty()) continue;
    Card ritual = summonable.GetFirst();
    board.Activate(spell)
        .Offering(summonable)
        .Choose(ritual)
        .Offering(offered)
        .Choose(found)
        .Resolve();
    EXPECT_TRUE(ritual.IsRitualSummoned()) << round;
  }
}

TEST(RitualSummon, AWholeTributeServesAloneForItsOwnKind) {
  for (int level : {7, 8}) {
    Board board;
    PlaceRitual(board, level);
    Card tribute = board.Place(me, LOCATION_HAND, Plain{.level = 1});
    Ritual::AddWholeLevelTribute(tribute, [](Card monster) { return monster.IsLevel(8); });
    EXPECT_EQ(board.CanActivate(PlaceRitualSpell(board, {.lvtype = RITPROC_EQUAL})), level == 8);
  }
}

TEST(RitualSummon, AFullFieldOffersOnlyTributesThatMakeRoom) {
  Board board;
  Card ritual = PlaceRitual(board, 4);
  board.Place(me, LOCATION_HAND);
  Group field = board.Fill(me, LOCATION_MZONE, 5);
  board.Activate(PlaceRitualSpell(board))
      .Choose(ritual)
      .Offering({field[0], field[1], field[2], field[3], field[4]})
      .Choose(field[2])
      .Resolve();
  EXPECT_EQ(ritual.GetSequence(), 2);
}

TEST(RitualSummon, EachMaterialLeavesAsItsPlaceDemands) {
  Board board;
  Card ritual = PlaceRitual(board, 12);
  Card hand = board.Place(me, LOCATION_HAND);
  Card grave = board.Place(me, LOCATION_GRAVE);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card attached = board.Attach(xyz);
  board.Affect(grave, EFFECT_EXTRA_RITUAL_MATERIAL, 1);
  FieldEffect(xyz, LOCATION_MZONE, EFFECT_EXTRA_RITUAL_MATERIAL)
      .AddProperty(EFFECT_FLAG_IGNORE_RANGE)
      .SetCountLimit(1)
      .SetTarget([](Effect e, Card c) { return e.GetHandler().GetOverlayGroup().IsContains(c); })
      .SetValue(1)
      .Register();
  Reason reported = REASON_NONE;
  Watcher(hand, EVENT_BE_MATERIAL)
      .SetOperation([&](const Call& call) { reported = call.r; })
      .Register();
  int seen = 0;
  auto count = [&](const Call&, const Group& materials, Card) { seen = materials.size(); };
  board.Activate(PlaceRitualSpell(board, {.stage2 = count}))
      .Choose({hand, grave, attached})
      .Resolve();

  EXPECT_TRUE(ritual.IsRitualSummoned() && ritual.IsStatus(STATUS_PROC_COMPLETE));
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(reported, REASON_RITUAL);
  EXPECT_TRUE(hand.IsLocation(LOCATION_GRAVE) && hand.IsReason(REASON_RELEASE));
  EXPECT_TRUE(grave.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(attached.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(Duel::HasFlagEffect(me, xyz.GetOriginalCode()));
}

TEST(RitualSummon, APendulumCardSummonsItselfFromItsZone) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, {.type = TYPE_RITUAL | TYPE_PENDULUM});
  board.Place(me, LOCATION_HAND);
  Ignition(card, LOCATION_PZONE)
      .Does(Ritual::Summon({.lv = 1, .location = LOCATION_PZONE, .self = true}))
      .Register();
  board.Activate(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE) && card.IsRitualSummoned());
}

TEST(RitualSummon, TheMonstersOwnRulesNarrowItsTributes) {
  Board board;
  Card ritual = PlaceRitual(board, 8);
  ritual.GetMetatable().mat_filter = [](Card c) { return c.IsAttribute(ATTRIBUTE_EARTH); };
  ritual.GetMetatable().ritual_custom_check = [](Effect, Player, const Group& chosen, Card) {
    return Verdict(chosen.size() == 2, chosen.size() > 2);
  };
  Card spell = PlaceRitualSpell(board, {.lvtype = RITPROC_EQUAL});
  board.Place(me, LOCATION_HAND, Plain{.level = 8});
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK});
  Card first = board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(spell));
  Card second = board.Place(me, LOCATION_HAND);
  board.Activate(spell).Choose(ritual).Offering({first, second}).Choose({first, second}).Resolve();
  EXPECT_TRUE(ritual.IsRitualSummoned());
}

TEST(RitualSummon, ACardsOwnStepReplacesTheTributeOrTheSummonToo) {
  auto banish = [](const Call&, const Group& materials, Card) {
    Duel::Remove(materials, POS_FACEUP, REASON_EFFECT | REASON_MATERIAL | REASON_RITUAL);
  };
  for (bool whole : {false, true}) {
    Board board;
    Card ritual = PlaceRitual(board, 4);
    Card tribute = board.Place(me, LOCATION_HAND);
    Ritual::Options options;
    (whole ? options.customoperation : options.extraop) = banish;
    board.Activate(PlaceRitualSpell(board, options)).Resolve();
    EXPECT_TRUE(tribute.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(ritual.IsRitualSummoned(), !whole);
  }
}

// The bundled cards whose checks of the Tributes say what they read, each asked on the largest
// board that a duel lays for it, where no group passes and where one does, and answered within a
// second: the Vendread spell that summons its material face-down, over a full field and every
// face-down candidate of the hand, Deck and Graveyard; the Vendread spell that summons banished
// materials of different names, over 40 of them; the Megalith that may not Tribute itself, over a
// hand of 40 beside a full field; and the Nekroz monster of three different Types, over both Extra
// Monster Zones, the Main Monster Zones and a Graveyard opened to the spell.
TEST(RitualSummon, TheBundledChecksAreAnsweredOnTheLargestBoards) {
  using namespace std::chrono_literals;
  // The address sanitizer slows the search some five times over; the second is the program's.
#ifdef __SANITIZE_ADDRESS__
  constexpr auto kASecond = 5s;
#else
  constexpr auto kASecond = 1s;
#endif
  constexpr Passcode kFacedownSpell = 13386407, kBanishedSpell = 2266498;
  constexpr Passcode kMegalith = 25726386, kNekroz = 21105106;
  auto ritual = [](Board& board, Archetype archetype, int level) {
    Card monster =
        board.Place(me, LOCATION_HAND,
                    {.type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {archetype}, .level = level},
                    {.position = POS_FACEDOWN});
    monster.EnableReviveLimit();
    return monster;
  };
  auto graveyard = [](const Call& call) { return Duel::GetFieldGroup(call.tp, LOCATION_GRAVE); };
  struct Case {
    const char* what;
    std::function<Card(Board&)> lay;  // gives the card to activate
    bool possible;
  };
  std::vector<Case> cases = {
      {"face-down material, full field",
       [&](Board& board) {
         ritual(board, SET_VENDREAD, 12);
         board.Fill(me, LOCATION_MZONE, 5, {.level = 1});
         for (Location place : {LOCATION_HAND, LOCATION_DECK}) {
           board.Fill(me, place, 10, {.setcodes = {SET_VENDREAD}, .level = 1});
         }
         board.Fill(me, LOCATION_GRAVE, 40, {.setcodes = {SET_VENDREAD}, .level = 1});
         return board.Place(me, LOCATION_HAND, kFacedownSpell);
       },
       false},
      {"face-down material, a free zone",
       [&](Board& board) {
         ritual(board, SET_VENDREAD, 12);
         board.Fill(me, LOCATION_MZONE, 4, {.level = 2});
         for (Location place : {LOCATION_HAND, LOCATION_DECK}) {
           board.Fill(me, place, 10, {.setcodes = {SET_VENDREAD}, .level = 1});
         }
         board.Fill(me, LOCATION_GRAVE, 39, {.setcodes = {SET_VENDREAD}, .level = 1});
         board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_VENDREAD}, .level = 4});
         return board.Place(me, LOCATION_HAND, kFacedownSpell);
       },
       true},
      {"banished materials of three names",
       [&](Board& board) {
         ritual(board, SET_VENDREAD, 4);
         for (int i = 0; i < 40; ++i) {
           board.Place(me, LOCATION_REMOVED,
                       {.code = 900000010 + i % 3, .setcodes = {SET_VENDREAD}, .level = 1});
         }
         return board.Place(me, LOCATION_HAND, kBanishedSpell);
       },
       false},
      {"banished materials of four names",
       [&](Board& board) {
         ritual(board, SET_VENDREAD, 4);
         for (int i = 0; i < 40; ++i) {
           board.Place(me, LOCATION_REMOVED,
                       {.code = 900000010 + i % 4, .setcodes = {SET_VENDREAD}, .level = 1});
         }
         return board.Place(me, LOCATION_HAND, kBanishedSpell);
       },
       true},
      {"a Megalith that the total needs",
       [&](Board& board) {
         ritual(board, SET_MEGALITH, 12);
         board.Fill(me, LOCATION_HAND, 7, {.level = 1});
         board.Fill(me, LOCATION_MZONE, 4, {.type = TYPE_LINK, .level = 1});
         board.Place(me, LOCATION_MZONE, Plain{.level = 1});
         return board.Place(me, LOCATION_HAND, kMegalith);
       },
       false},
      {"a Megalith over a hand of Level 1s",
       [&](Board& board) {
         ritual(board, SET_MEGALITH, 12);
         board.Fill(me, LOCATION_HAND, 40, {.level = 1});
         board.Fill(me, LOCATION_MZONE, 4, {.type = TYPE_LINK, .level = 1});
         board.Place(me, LOCATION_MZONE, Plain{.level = 1});
         return board.Place(me, LOCATION_HAND, kMegalith);
       },
       true},
  };
  for (bool three : {false, true}) {
    cases.push_back({three ? "a Nekroz over three Types" : "a Nekroz over two Types",
                     [&, three](Board& board) {
                       Card nekroz = board.Place(me, LOCATION_HAND, kNekroz);
                       Race races[] = {RACE_WARRIOR, RACE_ZOMBIE, three ? RACE_FIEND : RACE_ZOMBIE};
                       for (int i = 0; i < 5; ++i) {
                         board.Place(me, LOCATION_MZONE, {.race = races[i % 3], .level = 4});
                       }
                       for (int i = 0; i < 2; ++i) {
                         board.Place(me, LOCATION_EMZONE, {.race = RACE_WARRIOR, .level = 4});
                       }
                       board.Fill(me, LOCATION_HAND, 20, {.race = RACE_DRAGON, .level = 4});
                       board.Fill(me, LOCATION_GRAVE, 40, {.race = RACE_FISH, .level = 4});
                       (void)nekroz;
                       return PlaceRitualSpell(board, {.extrafil = graveyard});
                     },
                     three});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    Card card = c.lay(board);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(board.CanActivate(card), c.possible);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kASecond);
  }
  // Where the search tries alike Tributes as one, it still offers and takes what the check asks
  // for: the face-down material that it summoned, with the field.
  Board board;
  Card monster = ritual(board, SET_VENDREAD, 12);
  Group field = board.Fill(me, LOCATION_MZONE, 4, {.level = 2});
  board.Fill(me, LOCATION_GRAVE, 39, {.setcodes = {SET_VENDREAD}, .level = 1});
  Card material = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_VENDREAD}, .level = 4});
  board.Activate(board.Place(me, LOCATION_HAND, kFacedownSpell))
      .Offering({material})
      .Choose({material})
      .Choose({monster})
      .Offering(field + material)
      .Choose(field + material)
      .Resolve();
  EXPECT_TRUE(monster.IsRitualSummoned());
  EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE) && material.IsReason(REASON_RITUAL));
}

}  // namespace
