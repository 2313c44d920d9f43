#include "board.h"
#include "state.h"
#include "while_it_waits.h"

namespace {

constexpr Plain kEffect = {.type = TYPE_EFFECT};
constexpr Plain kToken = {.type = TYPE_NORMAL | TYPE_TOKEN};
constexpr Plain kCyberse = {.race = RACE_CYBERSE};
constexpr Plain kDragon = {.race = RACE_DRAGON};
constexpr Plain kMachine = {.race = RACE_MACHINE};
constexpr Plain kReptile = {.race = RACE_REPTILE};
constexpr Plain kFire = {.attribute = ATTRIBUTE_FIRE};
constexpr Plain kFusion = {.type = TYPE_FUSION | TYPE_EFFECT};
constexpr Plain kPendulum = {.type = TYPE_PENDULUM | TYPE_EFFECT};
constexpr Plain kContinuousSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
constexpr Lying kSet = {.position = POS_FACEDOWN};
constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};

// The opponent's zone 4 - n faces my zone n. My left Extra Monster Zone is above my zone 1.
constexpr Lying At(int sequence) { return {.sequence = sequence}; }

constexpr Plain LinkOf(int rating, LinkMarker markers = LINK_MARKER_NONE) {
  return {.type = TYPE_LINK | TYPE_EFFECT, .level = rating, .markers = markers};
}

Group Lay(Board& board, const std::vector<Plain>& monsters) {
  Group laid;
  for (const Plain& monster : monsters) laid.AddCard(board.Place(me, LOCATION_MZONE, monster));
  return laid;
}

// Lays out the materials and Link Summons with all of them.
Play LinkSummon(Board& board, Card link, const std::vector<Plain>& materials) {
  Group laid = Lay(board, materials);
  return board.SpecialSummon(link).Choose(laid);
}

// Gives the card "gain 100 Life Points" as a quick effect.
Card WithQuickEffect(Card card, Location range = LOCATION_MZONE) {
  Quick(card, range).Does(action::Recover(100)).Register();
  return card;
}

bool CanBeRevived(Board& board, Card monster) {
  bool possible = false;
  board.Do(me, [&](const Call& call) { possible = monster.IsCanBeSpecialSummoned(call.e, me); })
      .Resolve();
  return possible;
}

// What the first chain link declares for a category: how many cards, whose, and from where.
void ExpectDeclaredCount(Category category, int count, Player player,
                         Location places = LOCATION_NONE) {
  std::optional<OperationInfo> info = Duel::GetOperationInfo(1, category);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->count, count);
  EXPECT_EQ(info->player, player);
  EXPECT_EQ(info->places(), places);
}

void Burn(Board& board, int amount) {
  board.Do(opponent, [=](const Call&) { Duel::Damage(me, amount, REASON_EFFECT); }).Resolve();
}

Group Monsters(Player player, Passcode code) {
  return Duel::GetMatchingGroup(
      Own(player, LOCATION_MZONE).Where([=](Card c) { return c.IsCode(code); }));
}

// ---- Materials

TEST(LinkMonsters, EachIsSummonedWithItsMaterialsAndNoOthers) {
  constexpr Plain kAny = {};
  constexpr Plain kTwin = {.code = 999000001};
  constexpr Plain kCyberseLink = {.type = TYPE_LINK, .race = RACE_CYBERSE, .level = 1};
  struct Case {
    Passcode code;
    std::vector<Plain> right;
    std::vector<std::vector<Plain>> wrong;
  };
  const Case cases[] = {
      {146746, {kMachine, kMachine}, {{kMachine, kAny}}},
      {1487805, {kReptile, kReptile, kReptile}, {{kReptile, kReptile, kAny}}},
      {1528054, {kEffect, kEffect}, {{kEffect, kAny}, {LinkOf(2)}}},
      {2220237, {kCyberseLink}, {{kCyberse, LinkOf(1)}}},
      {2411269, {kAny, kAny}, {{kAny, kToken}}},
      {2772337, {LinkOf(2), kEffect}, {{LinkOf(2), kAny}, {LinkOf(3)}}},
      {10669138, {kAny, kAny, kAny, kAny, kToken}, {{LinkOf(2), kAny, kAny, kAny}}},
      {11674673, {kCyberse, kCyberse}, {{kCyberse, kAny}}},
      {12067160, {kEffect, kEffect, kEffect}, {{kEffect, kEffect, kAny}}},
      {12450071, {kEffect, kEffect}, {{kEffect, kAny}}},
      {13117073, {kTwin, kAny}, {{kTwin, kTwin}}},
      {13143275, {kDragon}, {{kAny, {.race = RACE_DRAGON, .level = 5}}}},
      {13203964, {LinkOf(4)}, {{LinkOf(3), kEffect}}},
      {13536606, {LinkOf(2), kAny}, {{LinkOf(2), kToken}}},
      {20665527, {LinkOf(3), kEffect}, {{LinkOf(3), kAny}}},
      {22125101, {kPendulum, kEffect}, {{kEffect, kEffect}, {kPendulum, kAny}}},
      {22862454, {kAny, kToken}, {{LinkOf(2)}}},
      {22953211, {kAny, kAny, kToken}, {{kAny, kAny, kAny}, {LinkOf(2), kToken}}},
      {23935886, {LinkOf(2), kAny}, {{kAny, kAny, kAny}}},
      {23971061, {LinkOf(2), LinkOf(2)}, {{LinkOf(3), kEffect}, {LinkOf(2), LinkOf(1), LinkOf(1)}}},
      {24487411, {kCyberse, kCyberse, kCyberse}, {{kCyberse, kCyberse, kAny}}},
      {25577965, {kFire, kFire}, {{kFire, kAny}}},
      {25919316, {kEffect, kEffect}, {{kEffect, kAny}}},
      {28776350, {LinkOf(2), kAny}, {{LinkOf(2), kDragon}, {LinkOf(2), kToken}}},
      {29301450, {kEffect, kEffect}, {{kEffect, kAny}}},
      {30163008, {LinkOf(2), kToken}, {{kAny, kAny, kDragon}}},
      {30342076, {kCyberse}, {{kAny, kCyberseLink, {.race = RACE_CYBERSE, .level = 5}}}},
  };
  for (const auto& [code, right, wrong] : cases) {
    SCOPED_TRACE(code);
    for (const std::vector<Plain>& materials : wrong) {
      Board board;
      Lay(board, materials);
      EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_EXTRA, code)));
    }
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, code);
    LinkSummon(board, link, right).Resolve();
    EXPECT_TRUE(link.IsLocation(LOCATION_MZONE) && link.IsLinkSummoned());
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);

    Card never_summoned = board.Place(me, LOCATION_EXTRA, code);
    board.Do(me, [&](const Call&) { Duel::SendtoGrave(Group(link) + never_summoned, REASON_RULE); })
        .Resolve();
    board.EndTurn().Resolve();
    EXPECT_FALSE(CanBeRevived(board, never_summoned));
    EXPECT_EQ(CanBeRevived(board, link), code != 10669138);
  }
}

TEST(LinkMonsters, SomeAreNeverLinkMaterial) {
  for (Passcode code : {146746, 2220237}) {
    Board board;
    board.Place(me, LOCATION_MZONE, code);
    board.Place(me, LOCATION_MZONE);
    EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_EXTRA, 22862454))) << code;
  }
}

TEST(LinkMonsters, ANormalSummonedMonsterIsLinkedOnlyInMainPhase2) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 1482001);
  Card normal = board.Place(me, LOCATION_HAND);
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
  board.Summon(normal).Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(link));
  board.ToMainPhase2().Resolve();
  board.SpecialSummon(link).Offering({normal}).Choose(normal).Resolve();
  board.Destroy(opponent, link).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(CanBeRevived(board, link));
}

// ---- Zones

TEST(LinkMonsters, ClosedZonesStillTakeAStolenMonster) {
  Board board;
  board.Place(me, LOCATION_MZONE, 12067160, At(1));
  board.Place(me, LOCATION_MZONE, {}, At(3));
  board.Place(me, LOCATION_MZONE, {}, At(4));
  Card held = board.Place(me, LOCATION_HAND);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSummon(held) || board.CanSet(held));
  board.Do(me, [&](const Call&) { Duel::GetControl(theirs, me); }).Resolve();
  EXPECT_TRUE(theirs.IsControler(me));
}

TEST(LinkMonsters, LinkedMonstersLendTheirAttackAndAreSilenced) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 12067160, At(1));
  Card linked = WithQuickEffect(board.Place(me, LOCATION_MZONE, kEffect, At(0)));
  board.Place(me, LOCATION_MZONE, {.attack = 700},
              {.position = POS_FACEDOWN_DEFENSE, .sequence = 2});
  board.Affect(linked, EFFECT_UPDATE_ATTACK, 500);
  EXPECT_EQ(link.GetAttack(), 1500 + 1000);
  board.Activate(linked).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_FALSE(board.CanAttack(linked));
  Card mover = board.Place(me, LOCATION_MZONE, kEffect, At(3));
  Quick(mover, LOCATION_MZONE)
      .SetOperation([linked](const Call&) { Duel::MoveSequence(linked, 4); })
      .Register();
  board.Activate(linked).Respond(mover).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
}

TEST(LinkMonsters, PointingAtNothingProtectsFromMonsters) {
  for (bool alone : {true, false}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 12067160, At(1));
    if (!alone) board.Place(me, LOCATION_MZONE, {}, At(0));
    if (alone)
      board.Attack(link, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
    board
        .Do(
            opponent, [&](const Call&) { Duel::Destroy(link, REASON_EFFECT); }, TYPE_MONSTER)
        .Resolve();
    EXPECT_EQ(link.IsOnField(), alone);
    board.Destroy(opponent, link).Resolve();
    EXPECT_FALSE(link.IsOnField());
  }
}

TEST(LinkMonsters, ADragonIsRevivedWhereTwoMarkersMeet) {
  for (bool marker_stays : {true, false}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 13143275, At(1));
    Card buried = board.Place(me, LOCATION_GRAVE, kDragon);
    Card banished = board.Place(me, LOCATION_REMOVED, kDragon);
    board.Place(me, LOCATION_REMOVED, kDragon, kSet);
    EXPECT_FALSE(CanBeRevived(board, board.Place(me, LOCATION_GRAVE)));
    EXPECT_FALSE(board.CanActivate(link));
    Card other = board.Place(me, LOCATION_MZONE, LinkOf(1, LINK_MARKER_LEFT), At(3));
    board.Activate(link)
        .Offering({buried, banished})
        .Choose(banished)
        .Meanwhile([&] {
          if (!marker_stays) Duel::Destroy(other, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_MZONE, 2), marker_stays ? banished : Card());
    EXPECT_EQ(banished.IsOnField(), marker_stays);
    if (!marker_stays) continue;
    board.Destroy(opponent, banished).Resolve();  // the zone is free and a Dragon lies in the GY
    EXPECT_FALSE(board.CanActivate(link));
  }
}

TEST(LinkMonsters, SomeNamesAreSummonedOncePerTurn) {
  const std::pair<Passcode, std::vector<Plain>> cases[] = {{13143275, {kDragon}},
                                                           {28776350, {LinkOf(2), {}}}};
  for (const auto& [code, materials] : cases) {
    Board board;
    Card first = board.Place(me, LOCATION_EXTRA, code);
    Card second = board.Place(me, LOCATION_EXTRA, code);
    LinkSummon(board, first, materials).Resolve();
    board.Destroy(opponent, first).Resolve();
    Lay(board, materials);
    EXPECT_FALSE(board.CanSpecialSummon(second)) << code;
    EXPECT_EQ(CanBeRevived(board, first), code == 28776350);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanSpecialSummon(second)) << code;
  }
}

TEST(LinkMonsters, ACoLinkedMonsterIsTradedForTokens) {
  struct Case {
    bool mine;
    int rating, free_zones;
    bool one_at_a_time;
    std::optional<int> tokens;  // none: not offered
  };
  const Case cases[] = {{true, 2, 1, false, 2},  {true, 3, 1, false, {}},  {false, 2, 1, false, {}},
                        {false, 2, 2, false, 2}, {false, 4, 4, false, {}}, {false, 1, 1, true, 1},
                        {false, 1, 2, true, {}}, {true, 1, 1, true, 0}};
  for (const auto& [mine, rating, free_zones, one_at_a_time, tokens] : cases) {
    SCOPED_TRACE(testing::Message() << mine << " Link-" << rating << ", zones " << free_zones);
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 13536606, At(1));
    Card partner =
        mine ? board.Place(me, LOCATION_MZONE, LinkOf(rating, LINK_MARKER_RIGHT), At(0))
             : board.Place(opponent, LOCATION_EMZONE, LinkOf(rating, LINK_MARKER_TOP), At(1));
    board.Fill(me, LOCATION_MZONE, Duel::GetLocationCount(me, LOCATION_MZONE) - free_zones);
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);  // which is no matter
    EXPECT_EQ(link.GetAttack(), 1800 + 300);
    ASSERT_EQ(board.CanActivate(link), tokens.has_value());
    if (!tokens) continue;
    board.Activate(link).Resolve();
    EXPECT_TRUE(partner.IsReason(REASON_RELEASE));
    EXPECT_EQ(Monsters(me, 13536607).size(), *tokens);
    EXPECT_EQ(CanBeRevived(board, board.Place(me, LOCATION_GRAVE, LinkOf(rating))), *tokens == 0);
  }
}

TEST(LinkMonsters, TheRatingIsLockedEvenWhenTheTributeGotAway) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 13536606, At(1));
  Card partner = board.Place(me, LOCATION_MZONE, LinkOf(2, LINK_MARKER_RIGHT), At(0));
  board.Activate(link).Meanwhile([&] { Duel::Destroy(partner, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(Monsters(me, 13536607).empty());
  EXPECT_FALSE(CanBeRevived(board, partner));
  EXPECT_TRUE(CanBeRevived(board, board.Place(me, LOCATION_GRAVE, LinkOf(3))));
  board.Place(me, LOCATION_MZONE, LinkOf(2, LINK_MARKER_LEFT), At(2));
  EXPECT_FALSE(board.CanActivate(link));  // once per turn, with a new partner
}

TEST(LinkMonsters, OneLinkedMonsterDiesForAllYourCards) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 22862454, At(1));
  Card substitute = board.Place(me, LOCATION_MZONE, {}, At(2));
  board.Place(opponent, LOCATION_EMZONE, LinkOf(1), At(1));
  Group spells = board.Fill(me, LOCATION_SZONE, 2, kContinuousSpell);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Destroy(opponent, spells[0]).By(me).No().Resolve();
  EXPECT_FALSE(spells[0].IsOnField());
  board.Destroy(opponent, Group::FromCards({link, spells[1], theirs})).By(me).Yes().Resolve();
  EXPECT_TRUE(link.IsOnField() && spells[1].IsOnField());
  EXPECT_FALSE(theirs.IsOnField());
  EXPECT_TRUE(substitute.IsLocation(LOCATION_GRAVE) && substitute.IsReason(REASON_REPLACE));
  board.Destroy(opponent, link).Resolve();
  EXPECT_FALSE(link.IsOnField());
}

TEST(LinkMonsters, YouPickWhichLinkedMonsterDiesInstead) {
  Board board;
  board.Place(me, LOCATION_MZONE, 22862454, At(1));
  Card beside = board.Place(me, LOCATION_MZONE, {}, At(2));
  Card above = board.Place(me, LOCATION_EMZONE, {}, At(0));
  Card spell = board.Place(me, LOCATION_SZONE, kContinuousSpell);
  board.Destroy(opponent, spell).By(me).Yes().By(me).Choose(above).Resolve();
  EXPECT_TRUE(spell.IsOnField() && beside.IsOnField());
  EXPECT_TRUE(above.IsReason(REASON_REPLACE));
}

TEST(LinkMonsters, AnExtraZoneMonsterBecomesALinkThatMustWaitATurn) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 23656668);
  Card second = board.Place(me, LOCATION_EXTRA, 23656668);
  Card next = board.Place(me, LOCATION_EXTRA, 22862454);
  board.Place(me, LOCATION_MZONE, kFusion);
  EXPECT_FALSE(board.CanSpecialSummon(link));
  board.SpecialSummon(link).Choose(board.Place(me, LOCATION_EMZONE, kFusion)).Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(next));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSpecialSummon(next));
  EXPECT_FALSE(board.CanSpecialSummon(second));
}

TEST(LinkMonsters, ItsBattlesDependOnTheExtraMonsterZones) {
  constexpr Plain kStrong = {.type = TYPE_FUSION, .attack = 3000};
  for (Location zone : {LOCATION_EMZONE, LOCATION_MZONE}) {
    Board board;
    Card link = board.Place(me, zone, 23656668);
    board.Attack(link, board.Place(opponent, LOCATION_MZONE, kStrong))
        .NeverOffering(link)
        .Resolve();
    EXPECT_EQ(link.IsOnField(), zone == LOCATION_EMZONE);
  }
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 23656668);
  Card theirs = board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_FUSION, .attack = 0});
  board.Affect(link, EFFECT_EXTRA_ATTACK, 1);
  board.Affect(theirs, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  board.Attack(link, theirs).Decline(link).Resolve();
  board.Attack(link, theirs).Trigger(link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA) && theirs.IsLocation(LOCATION_EXTRA));
}

// Either battler banished and returned while the link waits is a new card out of the battle:
// nothing is shuffled.
TEST(LinkMonsters, TheShuffleNeedsBothBattlersStillInTheBattle) {
  for (bool mine : {true, false}) {
    SCOPED_TRACE(mine ? "this card moved" : "its battle target moved");
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 23656668);
    Card theirs = board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_FUSION, .attack = 0});
    board.Attack(link, theirs)
        .Trigger(link)
        .Meanwhile([&] { BanishAndReturn(mine ? link : theirs); })
        .Resolve();
    EXPECT_TRUE(link.IsOnField() && theirs.IsOnField());
  }
}

// ---- Searches and summons

TEST(LinkMonsters, TheRitualSearchUnlocksTheRevival) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 11674673, At(1));
  Card cost = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card small = board.Place(me, LOCATION_GRAVE, kCyberse);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE, .level = 5});
  Card spell = board.Place(me, LOCATION_DECK, 34767865);
  Group held = board.Fill(me, LOCATION_HAND, 3);
  board.SummonByEffect(held[0]).InZone(0).NeverOffering(link).Resolve();
  Card ritual = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL, .race = RACE_CYBERSE});
  board.SummonByEffect(held[1]).InZone(4).NeverOffering(link).Resolve();
  EXPECT_FALSE(board.CanActivate(link));
  board.SummonByEffect(held[2])
      .InZone(2)
      .Trigger(link)
      .Inspect([] { ExpectDeclaredCount(CATEGORY_TOHAND, 2, me, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND) && ritual.IsLocation(LOCATION_HAND));
  board.Activate(link).Choose(small).Resolve();
  EXPECT_TRUE(small.IsOnField());
  board.Destroy(opponent, small).Resolve();
  EXPECT_FALSE(board.CanActivate(link));

  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, 34767865);
  board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL, .race = RACE_CYBERSE});
  board.Destroy(opponent, held[0]).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).InZone(0).NeverOffering(link).Resolve();
}

// A guarded Cyberse lets the revival be activated but is not offered as its target: the revival
// goes on with no target. An unguarded one is revived.
TEST(LinkMonsters, TheRevivalDoesNotTargetAGuardedCyberse) {
  for (bool guarded : {true, false}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 11674673, At(1));
    Card small = board.Place(me, LOCATION_GRAVE, kCyberse);
    if (guarded) board.Affect(small, EFFECT_NECRO_VALLEY);
    board
        .Do(
            me,
            [](const Call& call) {
              Duel::RegisterFlagEffect(call.tp, 11674673, RESET_PHASE | PHASE_END);
            },
            TYPE_SPELL)
        .Resolve();
    ASSERT_TRUE(board.CanActivate(link));
    if (guarded) {
      board.Activate(link).Resolve();
    } else {
      board.Activate(link).Choose(small).Resolve();
    }
    EXPECT_EQ(small.IsLocation(LOCATION_MZONE), !guarded);
    EXPECT_FALSE(board.CanActivate(link));  // used for the turn either way
  }
}

TEST(LinkMonsters, AFusionFromTheFieldCallsASmallMonster) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, 12450071, At(0));
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Fusion::AddProcMixN(fusion, material::OfRace(RACE_DRAGON), 2);
  Card small = board.Place(me, LOCATION_HAND, kDragon);
  board.Place(me, LOCATION_HAND, {.attack = 1001});
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE, kFusion))
      .InZone(0)
      .NeverOffering(link)
      .Resolve();
  Group materials = Lay(board, {kDragon});
  EXPECT_FALSE(board.CanActivate(link));
  materials.Merge(Lay(board, {kDragon}));
  board.Activate(link).Choose(materials).InZone(2).Trigger(link).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
  EXPECT_TRUE(small.IsOnField());
  Fusion::AddProcMixN(board.Place(me, LOCATION_EXTRA, kFusion), material::OfRace(RACE_DRAGON), 2);
  Lay(board, {kDragon, kDragon});
  EXPECT_FALSE(board.CanActivate(link));
}

Group PlaceScales(Board& board) {
  Group scales;
  for (int scale : {1, 8}) {
    Card card =
        board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM | TYPE_EFFECT, .scale = scale});
    Pendulum::AddProcedure(card);
    scales.AddCard(card);
  }
  return scales;
}

TEST(LinkMonsters, ThePendulumSearchRestrictsYouUntilAPendulumSummon) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 22125101);
  Card wanted = board.Place(me, LOCATION_DECK, kPendulum);
  Card talker = WithQuickEffect(board.Place(me, LOCATION_MZONE, kEffect, At(4)));
  Group scales = PlaceScales(board);
  LinkSummon(board, link, {kPendulum, kEffect}).InZone(5).Trigger(link).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6800);
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE)).Resolve();
  EXPECT_FALSE(board.CanActivate(talker));
  EXPECT_TRUE(scales[0].IsDisabled());
  board.SpecialSummon(scales[0]).Choose(wanted).Resolve();
  EXPECT_TRUE(board.CanActivate(talker));
  EXPECT_FALSE(scales[0].IsDisabled());

  Card second = board.Place(me, LOCATION_EXTRA, 22125101);
  board.Place(me, LOCATION_DECK, kPendulum);
  board.SpecialSummon(second).Choose({wanted, talker}).InZone(2).NeverOffering(second).Resolve();
}

TEST(LinkMonsters, TwoLevelsPendulumSummonedToItsZonesDestroyTwoCards) {
  for (int level : {4, 5}) {
    Board board;
    Card link = board.Place(me, LOCATION_EMZONE, 22125101, At(0));
    Group held = Group::FromCards(
        {board.Place(me, LOCATION_HAND), board.Place(me, LOCATION_HAND, {.level = level})});
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
    Play play = board.SpecialSummon(PlaceScales(board)[0]).Choose(held).InZone(0).InZone(2);
    (level == 4 ? play.NeverOffering(link) : play.Trigger(link).Choose(theirs)).Resolve();
    EXPECT_EQ(theirs.FilterCount(&Card::IsOnField), level == 4 ? 2 : 0);
  }
}

TEST(LinkMonsters, ItTradesItselfForANegatedMachineAndReturnsInALaterTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 146746);
  Card machine =
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .race = RACE_MACHINE, .level = 10});
  board.Place(me, LOCATION_GRAVE, kMachine);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Activate(link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(machine.IsPosition(POS_FACEUP_DEFENSE) && machine.IsDisabled());
  EXPECT_FALSE(board.CanActivate(link));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Fill(me, LOCATION_MZONE, 4);
  board.Fill(opponent, LOCATION_MZONE, 5);
  board.Activate(link).Choose(machine).Resolve();
  EXPECT_TRUE(link.IsOnField());
  board.Destroy(opponent, Duel::GetFieldCard(me, LOCATION_MZONE, 4)).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(link));
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(link));
}

TEST(LinkMonsters, DestroyedItRevivesASmallLinkAndThenAvengesIt) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 20665527);
  Card small = board.Place(opponent, LOCATION_GRAVE, LinkOf(3));
  board.Place(me, LOCATION_GRAVE, LinkOf(4));
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  EXPECT_EQ(link.GetAttack(), 2200 + 400);
  board.Destroy(opponent, link).Trigger(link, 0).Resolve();
  EXPECT_TRUE(small.IsOnField() && small.IsControler(me));
  board.Attack(small, strong).Trigger(link, 1).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(strong.IsOnField());
}

TEST(LinkMonsters, TheAvengerAnswersADestructionThatWasNotTheLastThingDone) {
  Board board;
  Card link = board.Place(me, LOCATION_GRAVE, 20665527);
  Card small = board.Place(opponent, LOCATION_MZONE, LinkOf(2));
  Card spell = board.Place(opponent, LOCATION_SZONE, kContinuousSpell);
  board.Place(opponent, LOCATION_SZONE, kContinuousSpell);
  board
      .Do(opponent,
          [small](const Call&) {
            Duel::Destroy(small, REASON_EFFECT);
            Duel::BreakEffect();
            Duel::Recover(opponent, 100, REASON_EFFECT);
          })
      .Trigger(link, 1)
      .Inspect([] { ExpectDeclaredCount(CATEGORY_DESTROY, 1, PLAYER_0); })
      .Choose(spell)
      .Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(spell.IsOnField());
}

TEST(LinkMonsters, EachBattleWonMakesADefendingToken) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 22953211);
  board.Affect(link, EFFECT_EXTRA_ATTACK, 2);
  for (Card victim : board.Fill(opponent, LOCATION_MZONE, 2))
    board.Attack(link, victim).Trigger(link).Resolve();
  EXPECT_EQ(Monsters(me, 22953212).FilterCount(&Card::IsDefensePos), 2);

  board.Place(me, LOCATION_MZONE, 13143275);  // only Dragons may be Special Summoned
  board.Attack(link, board.Place(opponent, LOCATION_MZONE)).NeverOffering(link).Resolve();
}

// The Tokens are declared for no player, their summon for the player only where the card names one.
TEST(LinkMonsters, TheTokenMakersDeclareTheirTokensAsWritten) {
  {
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_MZONE, 22953211);
    board.Attack(link, board.Place(me, LOCATION_MZONE))
        .Trigger(link)
        .Inspect([] {
          ExpectDeclaredCount(CATEGORY_TOKEN, 1, PLAYER_0);
          ExpectDeclaredCount(CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0);
        })
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card link = board.Place(opponent, LOCATION_MZONE, 13536606, At(1));
  board.Place(opponent, LOCATION_MZONE, LinkOf(2, LINK_MARKER_RIGHT), At(0));
  board.Activate(link)
      .Inspect([] {
        ExpectDeclaredCount(CATEGORY_TOKEN, 2, PLAYER_0);
        ExpectDeclaredCount(CATEGORY_SPECIAL_SUMMON, 2, opponent);
      })
      .Resolve();
}

// A player who may not summon exactly the Token is not offered it.
TEST(LinkMonsters, TheTokenMakersAskForTheirOwnTokens) {
  struct Case {
    Passcode maker;
    MonsterData token;
  };
  const Case cases[] = {
      {22953211,
       {.code = 22953212,
        .attack = 2000,
        .defense = 2000,
        .level = 4,
        .race = RACE_MACHINE,
        .attribute = ATTRIBUTE_WIND}},
      {13536606,
       {.code = 13536607, .level = 1, .race = RACE_CYBERSE, .attribute = ATTRIBUTE_LIGHT}},
  };
  for (const auto& [maker, token] : cases) {
    SCOPED_TRACE(maker);
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, maker, At(1));
    board.Place(me, LOCATION_MZONE, LinkOf(2, LINK_MARKER_RIGHT), At(0));
    PlayerEffect(board.Place(me, LOCATION_SZONE, kContinuousSpell), EFFECT_CANNOT_SPECIAL_SUMMON,
                 Side::You)
        .SetTarget([token = token](Effect, Card c) {
          return c.IsCode(token.code) && c.IsType(TYPE_TOKEN) && c.IsAttack(token.attack) &&
                 c.IsDefense(token.defense) && c.IsLevel(token.level) && c.IsRace(token.race) &&
                 c.IsAttribute(token.attribute);
        })
        .RegisterFor(me);
    if (maker == 13536606) {
      EXPECT_FALSE(board.CanActivate(link));
    } else {
      board.Attack(link, board.Place(opponent, LOCATION_MZONE)).NeverOffering(link).Resolve();
    }
  }
}

TEST(LinkMonsters, ACountersPinMonstersDownAndPayForAReptile) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 1487805);
  Card placer = board.Place(me, LOCATION_DECK, kReptile);
  placer.GetMetatable().counter_place_list = {COUNTER_A};
  Card theirs = WithQuickEffect(board.Place(opponent, LOCATION_MZONE, kEffect));
  LinkSummon(board, link, {kReptile, kReptile, kReptile}).Trigger(link).Resolve();
  EXPECT_TRUE(placer.IsLocation(LOCATION_HAND));
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_FALSE(board.CanActivate(link));
  board.Do(me, [&](const Call&) { theirs.AddCounter(COUNTER_A, 2); }).Resolve();
  EXPECT_TRUE(theirs.IsDefensePos());
  EXPECT_FALSE(board.CanActivate(theirs));
  board.Activate(link).Resolve();
  EXPECT_TRUE(placer.IsOnField() && placer.IsNormalSummoned() && placer.IsSummonPlayer(me));
  EXPECT_TRUE(board.CanActivate(theirs));
  board.Place(me, LOCATION_HAND, kReptile);
  board.Do(me, [&](const Call&) { theirs.AddCounter(COUNTER_A, 2); }).Resolve();
  EXPECT_FALSE(board.CanActivate(link));

  board.Destroy(opponent, link).Resolve();  // which frees the Extra Monster Zone
  board.Place(me, LOCATION_DECK, kReptile).GetMetatable().counter_place_list = {COUNTER_A};
  Card copy = board.Place(me, LOCATION_EXTRA, 1487805);
  LinkSummon(board, copy, {kReptile, kReptile}).NeverOffering(copy).Resolve();  // once per turn
}

// ---- Protection and removal

TEST(LinkMonsters, OnlyASummonWithFiveAttributesWipesTheField) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 10669138);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 1) +
                 board.Fill(opponent, LOCATION_SZONE, 1, kContinuousSpell);
  std::vector<Plain> materials = {{.attribute = ATTRIBUTE_DARK},
                                  {.attribute = ATTRIBUTE_WIND},
                                  {.attribute = ATTRIBUTE_WATER},
                                  kFire,
                                  {}};
  LinkSummon(board, link, materials).Trigger(link).Resolve();
  EXPECT_FALSE(theirs.IsExists(&Card::IsOnField));

  board.Do(me, [&](const Call&) { Duel::SendtoDeck(link, SEQ_DECKSHUFFLE, REASON_RULE); })
      .Resolve();
  board.Place(opponent, LOCATION_MZONE);
  materials.back() = kFire;
  LinkSummon(board, link, materials).NeverOffering(link).Resolve();
}

// A summon that is only treated as a Link Summon has no materials to check, and what the summon of
// an earlier life found does not carry over to it.
TEST(LinkMonsters, ASummonWithoutMaterialsDoesNotWipeTheField) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 10669138);
  Card first = board.Place(opponent, LOCATION_MZONE);
  LinkSummon(board, link,
             {{.attribute = ATTRIBUTE_DARK},
              {.attribute = ATTRIBUTE_WIND},
              {.attribute = ATTRIBUTE_WATER},
              kFire,
              {}})
      .Trigger(link)
      .Resolve();
  ASSERT_FALSE(first.IsOnField());

  board.Do(me, [&](const Call&) { Duel::SendtoGrave(link, REASON_RULE); }).Resolve();
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(link, me, {.type = SUMMON_TYPE_LINK}); })
      .NeverOffering(link)
      .Resolve();
  ASSERT_TRUE(link.IsOnField() && link.IsLinkSummoned());
  EXPECT_TRUE(second.IsOnField());
}

TEST(LinkMonsters, TheUpkeepIsFiveCardsInTheOpponentsEndPhase) {
  for (int buried : {4, 5}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 10669138);
    Group grave = board.Fill(me, LOCATION_GRAVE, buried);
    board.Destroy(opponent, link).Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(link.IsOnField());
    board.EndTurn().Resolve();
    EXPECT_EQ(link.IsOnField(), buried == 5);
    EXPECT_EQ(grave.FilterCount(&Card::IsFacedown), buried == 5 ? 5 : 0);
  }
}

TEST(LinkMonsters, BattleProtectionDependsOnTheOtherMonster) {
  struct Case {
    Passcode code;
    Plain other;
    bool survives;
  };
  const Case cases[] = {
      {10669138, kFire, true},   {10669138, {.attribute = ATTRIBUTE_LIGHT}, false},
      {23935886, kEffect, true}, {23935886, {}, false},
      {23971061, kFusion, true}, {23971061, LinkOf(1), false},
      {1528054, {}, true}};
  for (auto [code, other, survives] : cases) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, code);
    other.attack = 5000;
    board.Attack(link, board.Place(opponent, LOCATION_MZONE, other)).Resolve();
    EXPECT_EQ(link.IsOnField(), survives) << code;
  }
}

TEST(LinkMonsters, ImmunityDependsOnTheActivatingCard) {
  struct Case {
    Passcode code;
    Plain source;
    bool source_leaves, immune;
  };
  constexpr Plain kWater = {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WATER};
  const Case cases[] = {
      {13203964, kWater, false, true},           {13203964, kWater, true, true},
      {13203964, kEffect, false, false},         {13203964, kContinuousSpell, false, false},
      {23971061, kEffect, false, true},          {23971061, LinkOf(1), false, false},
      {23971061, kContinuousSpell, false, false}};
  for (const auto& [code, plain, source_leaves, immune] : cases) {
    Board board;
    Card link = board.Place(opponent, LOCATION_MZONE, code);
    Location place = plain.type & TYPE_SPELL ? LOCATION_SZONE : LOCATION_MZONE;
    Card source = board.Place(me, place, plain);
    Effect banish = Ignition(source, place).SetOperation([link](const Call&) {
      Duel::Remove(link, POS_FACEUP, REASON_EFFECT);
    });
    if (source_leaves) {
      // WATER only while it is on the field.
      step::Give(source, source, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_WATER);
      banish.SetCost(Cost::SelfTribute);
    }
    banish.Register();
    board.Activate(source).Resolve();
    EXPECT_EQ(link.IsOnField(), immune) << code;
  }
}

TEST(LinkMonsters, ItsSummonAndItsBattlesClearTheOpponentsMonsters) {
  for (int monsters : {0, 2}) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, 13203964);
    board.Fill(opponent, LOCATION_MZONE, monsters);
    LinkSummon(board, link, {LinkOf(2), LinkOf(2)}).Resolve();
    int points = monsters ? 7400 : 8000;
    EXPECT_EQ(Duel::GetLP(opponent), points);
    board.Attack(link, board.Fill(opponent, LOCATION_MZONE, 2, {}, kSetMonster)[0]).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
    EXPECT_EQ(Duel::GetLP(opponent), points - 600);
  }
}

TEST(LinkMonsters, ItPaysAttackInsteadOfBeingDestroyedWhileItCan) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 13203964);
  EXPECT_EQ(link.GetAttribute(),
            ATTRIBUTE_DARK | ATTRIBUTE_LIGHT | ATTRIBUTE_WATER | ATTRIBUTE_FIRE | ATTRIBUTE_WIND);
  board.Affect(link, EFFECT_UPDATE_ATTACK, -600);
  for (int left : {1000, 0}) {
    board.Destroy(opponent, link).By(me).Yes().Resolve();
    EXPECT_EQ(link.GetAttack(), left);
  }
  board.Destroy(opponent, link).Resolve();
  EXPECT_FALSE(link.IsOnField());
}

TEST(LinkMonsters, NoEffectDamageInTheTurnOfItsSummon) {
  Board board;
  Card link = board.Place(me, LOCATION_GRAVE, 2220237);
  board.SummonByEffect(link).Resolve();
  EXPECT_FALSE(CanBeRevived(board, board.Place(me, LOCATION_GRAVE, 2220237)));
  board.Destroy(opponent, link).Resolve();
  Burn(board, 500);
  Burn(board, 500);
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 300, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7700);
  board.EndTurn().Resolve();
  Burn(board, 100);
  EXPECT_EQ(Duel::GetLP(me), 7900);
}

TEST(LinkMonsters, OnlyTheFirstDamageOfATurnBecomesZero) {
  Board board;
  board.Place(me, LOCATION_MZONE, 2220237);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  for (Card attacker : board.Fill(me, LOCATION_MZONE, 2)) board.Attack(attacker, strong).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  board.EndTurn().Resolve();
  Burn(board, 1000);
  Burn(board, 100);
  EXPECT_EQ(Duel::GetLP(me), 7400);
}

TEST(LinkMonsters, MonstersWithoutEffectsSetHowManyAreDestroyed) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 23935886);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3, kEffect);
  board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE, {}, kSetMonster);
  EXPECT_FALSE(board.CanActivate(link));
  board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_GRAVE);
  Card other = board.Place(me, LOCATION_MZONE, kEffect);
  EXPECT_FALSE(board.CanActivate(link));
  board.Destroy(me, other).Resolve();
  board.Activate(link)
      .Offering({theirs[0], theirs[1], theirs[2]})
      .Choose({theirs[0], theirs[1]})
      .Resolve();
  EXPECT_EQ(theirs.FilterCount(&Card::IsOnField), 1);
  EXPECT_FALSE(board.CanActivate(link));
}

TEST(LinkMonsters, ItSetsATrapMonsterAndAnswersSummonsFromThatRow) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 1528054);
  Card passed = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  passed->printed.level = trap->printed.level = 4;  // which makes them Trap Monsters
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Card spell = board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  LinkSummon(board, link, {kEffect, kEffect})
      .Trigger(link)
      .Offering({passed, trap})
      .Choose({trap})
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  EXPECT_TRUE(passed.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(link.IsCanBeLinkMaterial());

  board.SummonByEffect(board.Place(me, LOCATION_GRAVE)).NeverOffering(link).Resolve();
  Card declined =
      board.Place(opponent, LOCATION_SZONE, kEffect, {.position = POS_FACEUP, .sequence = 1});
  board.SummonByEffect(declined).Decline(link).Resolve();
  Card theirs =
      board.Place(opponent, LOCATION_SZONE, kEffect, {.position = POS_FACEUP, .sequence = 2});
  board.SummonByEffect(theirs).Trigger(link).Resolve();
  EXPECT_FALSE(spell.IsOnField());
  board.Place(opponent, LOCATION_SZONE, kContinuousSpell);
  Card again =
      board.Place(opponent, LOCATION_SZONE, kEffect, {.position = POS_FACEUP, .sequence = 3});
  board.SummonByEffect(again).NeverOffering(link).Resolve();
  board.Attack(link, theirs).Resolve();
  EXPECT_TRUE(theirs.IsOnField());
  board.EndTurn().Resolve();
  EXPECT_TRUE(link.IsCanBeLinkMaterial());
}

TEST(LinkMonsters, TheDiscardedSpellComesBackInTheEndPhase) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 13117073);
  Card spell = board.Place(me, LOCATION_HAND, kContinuousSpell);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  LinkSummon(board, link, {{}, {}})
      .Trigger(link)
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, CATEGORY_TOHAND);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->player, me);
        EXPECT_EQ(info->places(), LOCATION_GRAVE);
      })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  Card copy = board.Place(me, LOCATION_EXTRA, 13117073);
  board.Place(me, LOCATION_HAND);
  board.SpecialSummon(copy)
      .Choose({link, board.Place(me, LOCATION_MZONE)})
      .NeverOffering(copy)
      .Resolve();  // once per turn by name
  board.EndTurn().Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

TEST(LinkMonsters, FaceupBackRowCardsAreShieldedFromTheOpponent) {
  for (Passcode code : {13117073, 25577965}) {
    Board board;
    board.Place(me, LOCATION_MZONE, code);
    Card spell = board.Place(me, LOCATION_SZONE, kContinuousSpell);
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    Card set = board.Place(me, LOCATION_SZONE, kContinuousSpell, kSet);
    board.Destroy(opponent, Group::FromCards({spell, trap, set})).Resolve();
    EXPECT_TRUE(spell.IsOnField());
    EXPECT_EQ(trap.IsOnField(), code == 25577965);
    board.Destroy(me, spell).Resolve();
    EXPECT_FALSE(spell.IsOnField() || set.IsOnField());
  }
}

// ---- Materials and linked monsters

TEST(LinkMonsters, ItsSummonReturnsWhatItPointsToOnBothSides) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 28776350);
  Card pointer = board.Place(me, LOCATION_MZONE, LinkOf(1, LINK_MARKER_LEFT), At(4));
  Card mine = board.Place(me, LOCATION_MZONE, {}, At(2));
  Card theirs = board.Place(opponent, LOCATION_EMZONE, {}, At(0));
  LinkSummon(board, link, {LinkOf(2), {}}).InZone(3).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND) && theirs.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(pointer.IsLocation(LOCATION_EXTRA));
}

TEST(LinkMonsters, CoLinkedRatingsExcavateForADeclaredName) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 28776350, At(1));
  Card sixth = board.Place(me, LOCATION_DECK, 34767865);
  Group named = board.Fill(me, LOCATION_DECK, 2, {.alias = 34767865});
  Group rest = board.Fill(me, LOCATION_DECK, 3);
  EXPECT_FALSE(board.CanActivate(link));
  board.Place(me, LOCATION_MZONE, LinkOf(2, LINK_MARKER_RIGHT), At(0));
  board.Place(me, LOCATION_MZONE, LinkOf(3, LINK_MARKER_LEFT), At(2));
  board.Activate(link).Announce(34767865).Resolve();
  EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_HAND).Equal(named));
  EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_GRAVE).Equal(rest));
  EXPECT_TRUE(rest[0].IsReason(REASON_EXCAVATE));
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), sixth);
  board.Fill(me, LOCATION_DECK, 5);
  EXPECT_FALSE(board.CanActivate(link));
}

TEST(LinkMonsters, BothPhaseTriggersComeInTheOpponentsTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 30163008, At(1));
  board.Place(me, LOCATION_MZONE, kMachine, At(0));
  Card theirs =
      board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_FUSION, .race = RACE_DRAGON}, At(1));
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON, .level = 5});
  board.Place(me, LOCATION_HAND);
  board.EndTurn()
      .Trigger(link, 0)
      .Inspect([] { ExpectDeclaredCount(CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_HAND); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_MZONE, 2), dragon);
  board.ToBattlePhase().Trigger(link, 1).Resolve();
  EXPECT_FALSE(theirs.IsOnField());
  board.Place(me, LOCATION_HAND, kDragon);
  board.EndTurn().NeverOffering(link).Resolve();
}

TEST(LinkMonsters, OnlyOneCopyDestroysAtTheStartOfTheBattlePhase) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, 30163008, At(1));
  Card second = board.Place(me, LOCATION_MZONE, 30163008, At(3));
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  board.ToBattlePhase().Trigger(first, 1).Choose({theirs[0]}).NoLongerOffering(second).Resolve();
  EXPECT_FALSE(theirs[0].IsOnField());
  EXPECT_TRUE(theirs[1].IsOnField());
}

TEST(LinkMonsters, ATargetTurnedFaceDownCallsNoMonster) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 30163008, At(1));
  Card machine = board.Place(me, LOCATION_MZONE, kMachine, At(0));
  Card held = board.Place(me, LOCATION_HAND, kMachine);
  board.Fill(opponent, LOCATION_MZONE, 5);  // only the zones on its own side count
  board.EndTurn()
      .Trigger(link)
      .Meanwhile([&] { Duel::ChangePosition(machine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
}

TEST(LinkMonsters, TheAttackFromItsMaterialsIsLostToNegation) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 23971061);
  LinkSummon(board, link, {LinkOf(2), LinkOf(2)}).Resolve();
  EXPECT_EQ(link.GetAttack(), 2000 + 1200);
  board
      .Do(opponent,
          [&](const Call& call) {
            step::NegateMonster(call.Handler(), link, RESETS_STANDARD_PHASE_END);
          })
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(link.GetAttack(), 2000);
}

TEST(LinkMonsters, AnExtraDeckMaterialUnlocksTheBanishmentForThatSummonOnly) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 29301450);
  Card buried = board.Place(opponent, LOCATION_GRAVE);
  auto take_back = [&](const Call&) { Duel::SendtoDeck(link, SEQ_DECKSHUFFLE, REASON_EFFECT); };
  LinkSummon(board, link, {kFusion, kEffect}).Trigger(link).Choose(buried).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanAttack(link));

  // This summon's record is never read, as the effect has been used for the turn.
  board.ToMainPhase2().Resolve();
  board.Do(me, take_back).Resolve();
  LinkSummon(board, link, {kFusion, kEffect}).NeverOffering(link).Resolve();
  board.Do(me, take_back).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  LinkSummon(board, link, {kEffect, kEffect}).NeverOffering(link).Resolve();
  EXPECT_TRUE(board.CanAttack(link));
}

// A record left unread, as the effect had been used for the turn, does not carry over to a later
// summon only treated as a Link Summon, which has no materials.
TEST(LinkMonsters, TheBanishmentIsNotUnlockedByASummonWithoutMaterials) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, 29301450);
  Card buried = board.Place(opponent, LOCATION_GRAVE);
  board.Place(opponent, LOCATION_GRAVE);
  auto take_back = [&](const Call&) { Duel::SendtoDeck(link, SEQ_DECKSHUFFLE, REASON_EFFECT); };
  LinkSummon(board, link, {kFusion, kEffect}).Trigger(link).Choose(buried).Resolve();
  board.Do(me, take_back).Resolve();
  LinkSummon(board, link, {kFusion, kEffect}).NeverOffering(link).Resolve();
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(link, REASON_EFFECT); }).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(link, me, {.type = SUMMON_TYPE_LINK}); })
      .NeverOffering(link)
      .Resolve();
  EXPECT_TRUE(link.IsLinkSummoned());
}

TEST(LinkMonsters, TwoMonstersAreBanishedUntilTheEndPhaseOrNeither) {
  for (bool both_stay : {true, false}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 29301450);
    Card theirs = WithQuickEffect(board.Place(opponent, LOCATION_MZONE, kEffect));
    board.Place(opponent, LOCATION_MZONE);
    board.Activate(theirs)
        .Respond(link)
        .Choose({theirs, link})
        .Meanwhile([&] {
          if (!both_stay) Duel::Destroy(theirs, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(link.IsLocation(LOCATION_REMOVED), both_stay);
    if (!both_stay) {
      Card more = WithQuickEffect(board.Place(opponent, LOCATION_MZONE, kEffect));
      board.Activate(more).NeverOffering(link).Resolve();
    }
    board.EndTurn().Resolve();
    EXPECT_TRUE(link.IsOnField());
    EXPECT_EQ(theirs.IsOnField(), both_stay);
  }
  {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 29301450);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
    Activation(trap).Register();
    board.Activate(trap).Respond(link).By(me).Choose({link, mine}).Resolve();
    EXPECT_TRUE(link.IsLocation(LOCATION_REMOVED) && mine.IsLocation(LOCATION_REMOVED));
  }
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 29301450);
  board.Affect(link, EFFECT_CANNOT_BE_EFFECT_TARGET);
  board.Activate(WithQuickEffect(board.Fill(opponent, LOCATION_MZONE, 2, kEffect)[0]))
      .NeverOffering(link)
      .Resolve();
}

TEST(LinkMonsters, AMaterialOfAStrongCyberseComesBackOnce) {
  for (int attack : {2299, 2300}) {
    Board board;
    Card used = board.Place(me, LOCATION_MZONE, 30342076);
    Card link =
        board.Place(me, LOCATION_EXTRA,
                    {.type = TYPE_LINK, .race = RACE_CYBERSE, .level = 1, .attack = attack});
    Link::AddProcedure(link, {});
    Play play = board.SpecialSummon(link).Choose(used);
    (attack == 2300 ? play.Trigger(used) : play.NeverOffering(used)).Resolve();
    if (attack < 2300) continue;
    board.Destroy(opponent, used).Resolve();
    EXPECT_TRUE(used.IsLocation(LOCATION_REMOVED));

    board.Destroy(opponent, link).Resolve();  // which frees the Extra Monster Zone
    Card copy = board.Place(me, LOCATION_MZONE, 30342076);
    Card again =
        board.Place(me, LOCATION_EXTRA,
                    {.type = TYPE_LINK, .race = RACE_CYBERSE, .level = 1, .attack = attack});
    Link::AddProcedure(again, {});
    board.SpecialSummon(again).Choose(copy).NeverOffering(copy).Resolve();
    EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  }
}

// ---- Battle, FIRE and the Graveyard

TEST(LinkMonsters, ItDestroysWhatItBattlesUnlessSetOrLink3) {
  struct Case {
    Plain other;
    Lying lying;
    bool offered;
  };
  for (const auto& [other, lying, offered] :
       {Case{LinkOf(2), {}, true}, {LinkOf(3), {}, false}, {{}, kSetMonster, false}}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 24487411);
    Card theirs = board.Place(opponent, LOCATION_MZONE, other, lying);
    Play play = board.Attack(link, theirs);
    (offered ? play.Trigger(link) : play.NeverOffering(link)).Resolve();
    EXPECT_EQ(theirs.IsReason(REASON_EFFECT), offered);
  }
}

// The attacker goes to the Graveyard as the cost of its own trigger at the start of the Damage
// Step, before the Link monster's trigger: there is nothing left to destroy, and the once
// per turn is not spent on it.
TEST(LinkMonsters, ItIsNotOfferedAgainstAnAttackerThatLeftBeforehand) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, 24487411);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.MovesItselfOn(attacker, EVENT_BATTLE_START, Cost::SelfToGrave, true);
  board.Attack(attacker, link).NeverOffering(link).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
}

// What befalls either monster of the battle while the destruction waits: turned face-down and up
// again, or taken, it is still in the battle and the monster it battles is destroyed; banished and
// returned, it is a new card outside the battle, and the Link monster no longer battles it.
TEST(LinkMonsters, ItDestroysOnlyAMonsterStillInItsBattle) {
  struct Case {
    WhileItWaits meanwhile;
    bool to_the_link;
    bool destroyed;
  };
  for (Case row : {Case{kTurnedFaceDownAndUp, false, true},
                   {kTaken, false, true},
                   {kBanishedAndReturned, false, false},
                   {kTaken, true, true},
                   {kBanishedAndReturned, true, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    SCOPED_TRACE(row.to_the_link ? "the Link monster" : "the monster it battles");
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 24487411);
    Card theirs =
        board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, {.position = POS_FACEUP_ATTACK});
    board.Attack(link, theirs)
        .Trigger(link)
        .Meanwhile([&] { row.meanwhile.befalls(row.to_the_link ? link : theirs); })
        .Resolve();
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE) && theirs.IsReason(REASON_EFFECT), row.destroyed);
  }
}

TEST(LinkMonsters, OnlyALinkedMonsterPaysForTheDestruction) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 24487411, At(1));
  board.Place(me, LOCATION_MZONE, {}, At(4));
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(link));
  Card tribute = board.Place(me, LOCATION_MZONE, {}, At(2));
  board.Activate(link).Resolve();
  EXPECT_TRUE(tribute.IsReason(REASON_RELEASE) && theirs.IsReason(REASON_DESTROY));
  board.Place(me, LOCATION_MZONE, {}, At(2));
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(link));
}

TEST(LinkMonsters, AWeakMonsterAttacksTwiceAndDoublesDamageAgainstMonsters) {
  Board board;
  Card weak = board.Place(me, LOCATION_MZONE, LinkOf(1, LINK_MARKER_RIGHT), At(0));
  Card as_strong = board.Place(me, LOCATION_MZONE, {.attack = 1500}, At(2));
  board.Place(me, LOCATION_MZONE, {.attack = 1600}, At(3));
  Card unlinked = board.Place(me, LOCATION_GRAVE, 25919316);
  Card link = board.Place(me, LOCATION_GRAVE, 25919316);
  board.SummonByEffect(unlinked).InZone(4).NeverOffering(unlinked).Resolve();
  board.SummonByEffect(link)
      .InZone(1)
      .Trigger(link)
      .Offering({weak, as_strong})
      .Choose(weak)
      .Resolve();
  board.Attack(weak, board.Place(opponent, LOCATION_MZONE, {.attack = 700})).Resolve();
  board.Attack(weak).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 600 - 1000);
}

TEST(LinkMonsters, AnOpponentsMarkerAlsoGivesTheSecondAttackOncePerTurn) {
  Board board;
  board.Place(opponent, LOCATION_EMZONE, LinkOf(1, LINK_MARKER_TOP), At(1));
  Card weak = board.Place(me, LOCATION_MZONE, {.attack = 1000}, At(3));
  Effect targeted =
      Watcher(weak, EVENT_BECOME_TARGET).SetOperation([](Effect e) { e.SetLabel(1); }).Register();
  Card first = board.Place(me, LOCATION_GRAVE, 25919316);
  Card second = board.Place(me, LOCATION_GRAVE, 25919316);
  board.SummonByEffect(first).InZone(1).Trigger(first).Resolve();
  EXPECT_TRUE(weak.IsHasEffect(EFFECT_EXTRA_ATTACK));
  EXPECT_EQ(targeted.GetLabel(), 1);
  board.SendToGrave(me, first).Resolve();
  board.SummonByEffect(second).InZone(1).NeverOffering(second).Resolve();
}

TEST(LinkMonsters, AWeakMonsterTurnedFaceDownGetsNoSecondAttack) {
  Board board;
  board.Place(opponent, LOCATION_EMZONE, LinkOf(1, LINK_MARKER_TOP), At(1));
  Card weak = board.Place(me, LOCATION_MZONE, {.attack = 1000}, At(3));
  Card link = board.Place(me, LOCATION_GRAVE, 25919316);
  board.SummonByEffect(link)
      .InZone(1)
      .Trigger(link)
      .Meanwhile([&] { Duel::ChangePosition(weak, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, weak, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(weak.IsHasEffect(EFFECT_EXTRA_ATTACK) ||
               weak.IsHasEffect(EFFECT_CHANGE_BATTLE_DAMAGE));
}

TEST(LinkMonsters, OnlyOneCopyReturnsInAStandbyPhase) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, 25919316);
  Card second = board.Place(me, LOCATION_MZONE, 25919316);
  board.Destroy(opponent, Group::FromCards({first, second})).Resolve();
  board.EndTurn().Trigger(first).Resolve();
  EXPECT_TRUE(first.IsOnField() && second.IsLocation(LOCATION_GRAVE));
}

TEST(LinkMonsters, ItReturnsOnlyInTheTurnAfterItsDestruction) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 25919316);
  Card sent = board.Place(me, LOCATION_MZONE, 25919316);
  board.SendToGrave(me, sent).Resolve();
  board.Destroy(opponent, link).Resolve();
  board.EndTurn().Trigger(link).NeverOffering(sent).Resolve();
  EXPECT_TRUE(link.IsOnField());
  board.Destroy(opponent, link).Resolve();
  board.EndTurn().Decline(link).Resolve();
  board.EndTurn().NeverOffering(link).Resolve();
}

// The return waits for the first Standby Phase played in a later turn: one played while its player
// cannot activate uses it up, and one that is skipped, or lies in a turn skipped whole, hands it
// on.
TEST(LinkMonsters, ItReturnsInTheNextPlayedStandbyPhaseAndNoLater) {
  enum class Next { kLocked, kStandbySkipped, kTurnSkipped };
  for (Next next : {Next::kLocked, Next::kStandbySkipped, Next::kTurnSkipped}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 25919316);
    board.Destroy(opponent, link).Resolve();
    if (next == Next::kLocked) {
      Effect lock = board.Affect(me, EFFECT_CANNOT_ACTIVATE, true);
      board.EndTurn().NeverOffering(link).Resolve();
      lock.Reset();
      board.EndTurn().NeverOffering(link).Resolve();
      EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE));
      continue;
    }
    if (next == Next::kStandbySkipped) {
      Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
      board.EndTurn().NeverOffering(link).Resolve();
    } else {
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    }
    board.EndTurn().Trigger(link).Resolve();
    EXPECT_TRUE(Duel::IsTurnPlayer(me) && link.IsOnField()) << static_cast<int>(next);
  }
}

// Destroyed in a Draw Phase, it is not offered the return in that turn's Standby Phase, played,
// skipped, or skipped by a skip that starts once it is in the Graveyard, but in the next turn's,
// and in no later one.
TEST(LinkMonsters, DestroyedInADrawPhaseItReturnsInTheNextTurnsStandbyPhaseAndNoLater) {
  enum Skip { kPlayed, kSkippedBefore, kSkippedAfter };
  for (Skip skip : {kPlayed, kSkippedBefore, kSkippedAfter}) {
    SCOPED_TRACE(skip);
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, 25919316);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    if (skip == kSkippedAfter) {
      DuelWatcher(theirs, EVENT_TO_GRAVE)
          .SetCountLimit(1)
          .SetOperation([](const Call&) {
            Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
          })
          .RegisterFor(opponent);
    }
    DuelWatcher(theirs, EVENT_PHASE + PHASE_DRAW)
        .SetCountLimit(1)
        .SetOperation([link](const Call&) { Duel::Destroy(link, REASON_EFFECT); })
        .SetReset(RESET_PHASE | PHASE_DRAW)
        .RegisterFor(opponent);
    if (skip == kSkippedBefore)
      Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    board.EndTurn().NeverOffering(link).Resolve();
    ASSERT_TRUE(link.IsLocation(LOCATION_GRAVE));
    board.EndTurn().Decline(link).Resolve();
    board.EndTurn().NeverOffering(link).Resolve();
  }
}

TEST(LinkMonsters, EachRaceInTheGraveyardsHasItsOwnEffect) {
  constexpr Plain kSerpent = {.race = RACE_SEASERPENT};
  {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, 2411269);
    LinkSummon(board, link, {kDragon, kDragon})
        .Trigger(link)
        .Inspect([] {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DAMAGE);
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(info->player, opponent);
          EXPECT_EQ(info->param, 200);
        })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 200);
  }
  Board board;
  Card idle = board.Place(me, LOCATION_EXTRA, 2411269);
  LinkSummon(board, idle, {kSerpent, kSerpent}).NeverOffering(idle).Resolve();
  board.Destroy(me, idle).Resolve();

  Card link = board.Place(me, LOCATION_EXTRA, 2411269);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Fill(opponent, LOCATION_GRAVE, 2, kDragon);
  LinkSummon(board, link, {{.race = RACE_DINOSAUR}, {.race = RACE_WYRM}}).Trigger(link).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 300);  // the first copy is a Dragon too
  EXPECT_EQ(link.GetAttack(), 1600 + 200);
  EXPECT_EQ(theirs.GetAttack(), 1000 - 600);
  EXPECT_EQ(Duel::GetLP(me), 8000 + 400);
}

TEST(LinkMonsters, TheRecoveredNameIsLockedOnlyIfItReachedTheHand) {
  for (CardType type : {TYPE_EFFECT, TYPE_FUSION}) {
    Board board;
    Plain fire = {.code = 999000001, .type = type, .attribute = ATTRIBUTE_FIRE};
    Card link = board.Place(me, LOCATION_MZONE, 25577965);
    Card banished = board.Place(me, LOCATION_REMOVED, fire);
    board.Place(me, LOCATION_REMOVED, kFire, kSet);
    Card namesake = WithQuickEffect(board.Place(me, LOCATION_MZONE, fire));
    Card other = WithQuickEffect(board.Place(me, LOCATION_MZONE, kEffect));
    board.Activate(link).Resolve();
    EXPECT_TRUE(banished.IsLocation(type == TYPE_FUSION ? LOCATION_EXTRA : LOCATION_HAND));
    EXPECT_EQ(board.CanActivate(namesake), type == TYPE_FUSION);
    EXPECT_TRUE(board.CanActivate(other));
    board.Place(me, LOCATION_REMOVED, kFire);
    EXPECT_FALSE(board.CanActivate(link));
  }
}

TEST(LinkMonsters, OnlyFireMonstersAreSummonedBesideIt) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, 2772337);
  Card fire = board.Place(me, LOCATION_GRAVE, kFire);
  board.Place(me, LOCATION_GRAVE);
  board.Activate(link).Resolve();
  EXPECT_TRUE(fire.IsOnField());
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_EXTRA, 22862454)));
  EXPECT_TRUE(board.CanSpecialSummon(board.Place(me, LOCATION_EXTRA, 25577965)));
}

TEST(LinkMonsters, ItReturnsIfEitherOfThePairIsDestroyed) {
  for (int shielded : {0, 1, 2}) {
    Board board;
    Card link = board.Place(me, LOCATION_GRAVE, 2772337);
    Card fire = board.Place(me, LOCATION_MZONE, kFire);
    Card theirs = board.Place(opponent, LOCATION_HAND);
    board.SummonByEffect(board.Place(me, LOCATION_HAND)).NeverOffering(link).Resolve();
    if (shielded > 0) board.Affect(theirs, EFFECT_INDESTRUCTABLE_EFFECT, true);
    if (shielded > 1) board.Affect(fire, EFFECT_INDESTRUCTABLE_EFFECT, true);
    board.SummonByEffect(theirs)
        .Trigger(link)
        .Offering({fire, theirs})
        .Choose({fire, theirs})
        .Resolve();
    EXPECT_EQ(theirs.IsOnField(), shielded > 0);
    EXPECT_EQ(link.IsOnField(), shielded < 2);
  }
}

// The large pool: twelve monsters, on two full fields; my FIRE monster in the Extra Monster Zone
// would leave it no Main Monster Zone.
TEST(LinkMonsters, ItPairsAnOpponentsMonsterWithOneFreeingAMainZone) {
  const Plain fire = {.attribute = ATTRIBUTE_FIRE};
  Board board;
  Card link = board.Place(me, LOCATION_GRAVE, 2772337);
  Group mine = board.Fill(me, LOCATION_MZONE, 5, fire);
  Card extra = board.Place(me, LOCATION_EMZONE, fire, {.sequence = 0});
  board.Fill(opponent, LOCATION_MZONE, 4, fire);
  board.Place(opponent, LOCATION_EMZONE, {}, {.sequence = 1});
  Card theirs = board.Place(opponent, LOCATION_HAND);
  board.SummonByEffect(theirs)
      .Trigger(link)
      .Choose({theirs})
      .Offering({mine[0], mine[1], mine[2], mine[3], mine[4]})
      .Choose({mine[3]})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && mine[3].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(extra.IsLocation(LOCATION_MZONE));
}

// The summons of a monster chosen at resolution are declared for no player, whoever uses the Link
// Monster: here its user is the opponent.
TEST(LinkMonsters, TheSummonsChosenAtResolutionAreDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Dragon from the hand");
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_MZONE, 30163008, At(1));
    board.Place(opponent, LOCATION_MZONE, kMachine, At(0));
    board.Place(me, LOCATION_EMZONE, {.type = TYPE_FUSION, .race = RACE_DRAGON}, At(1));
    board.Place(opponent, LOCATION_HAND, kDragon);
    board.EndTurn()
        .Trigger(link, 0)
        .Inspect([] { ExpectDeclaredCount(CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the FIRE monster from the Graveyard");
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_MZONE, 2772337);
    board.Place(opponent, LOCATION_GRAVE, kFire);
    board.Activate(link)
        .Inspect([] { ExpectDeclaredCount(CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE); })
        .Resolve();
  }
}

}  // namespace
