#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kRitualMonster = 7987191, kBooster = 12023931, kDamageAnswer = 12950294,
                   kHostLink = 15627227, kRitualSpell = 20071842, kBorrelBoost = 20419926,
                   kPunisher = 23732205, kDarkSearcher = 25554552, kBait = 26655293,
                   kTaker = 27096833, kSynchro = 27548199, kBreaker = 29296344, kReviver = 30131474;

Plain Rokket(Passcode code = 0, int level = 4) {
  return {.code = code,
          .type = TYPE_MONSTER | TYPE_EFFECT,
          .setcodes = {SET_ROKKET},
          .attribute = ATTRIBUTE_DARK,
          .race = RACE_DRAGON,
          .level = level};
}
const Plain kBorrelLink = {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_LINK,
                           .setcodes = {SET_BORREL},
                           .attribute = ATTRIBUTE_DARK,
                           .level = 2};

// An opposing monster whose quick effect answers any chain link, to show who may respond.
Card Answerer(Board& board, Player player) {
  Card monster = board.Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(monster, LOCATION_MZONE)
      .SetCondition([](const Call&) { return Duel::GetCurrentChain() > 0; })
      .Does(action::Recover(100))
      .Register();
  return monster;
}

// A monster of that player's whose activated effect targets a monster.
Card Targeter(Board& board, Player player, CardType type) {
  Card monster = board.Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT | type, .level = 2});
  Quick(monster, LOCATION_MZONE).Does(action::DestroyTarget(Anyones(LOCATION_MZONE))).Register();
  return monster;
}

// ---- The booster Link monster

// It may boost an opponent's monster for good, and the opponent cannot respond; its count binds
// only that copy.
TEST(Rokket, TheBoosterBoostsAnyMonsterWithoutAnswer) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card answer = Answerer(board, opponent);
  board.Activate(booster).Choose({theirs}).NeverOffering(answer).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1500);
  EXPECT_EQ(theirs.GetDefense(), 1500);
  EXPECT_FALSE(board.CanActivate(booster));
  EXPECT_TRUE(board.CanActivate(board.Place(me, LOCATION_MZONE, kBooster)));
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1500);
}

// A target turned face-down before it resolves gains nothing, even once it is face-up again.
TEST(Rokket, TheBoosterBoostsOnlyAFaceUpTarget) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(booster)
      .Choose({theirs})
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(theirs, POS_FACEUP_ATTACK);
  EXPECT_EQ(theirs.GetAttack(), 1000);
}

// Link Summoned and destroyed, it revives a Dragon other than itself; once per turn by name.
TEST(Rokket, TheBoosterRevivesADragonWhenDestroyed) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster, {.summoned = SUMMON_TYPE_LINK});
  Card dragon = board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  board.Destroy(opponent, booster).Trigger(booster).Offering({dragon}).Choose({dragon}).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_MZONE, kBooster, {.summoned = SUMMON_TYPE_LINK});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
  board.Destroy(opponent, second).NeverOffering(second).Resolve();

  Board special;
  Card plain = special.Place(me, LOCATION_MZONE, kBooster, {.summoned = SUMMON_TYPE_SPECIAL});
  special.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
  special.Destroy(opponent, plain).NeverOffering(plain).Resolve();
}

// ---- The monster that answers effect damage

TEST(Rokket, TheDamageAnswerReturnsEffectDamageAndGainsHalf) {
  for (auto [damage, gained] : {std::pair(1, 0), {1001, 500}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, kDamageAnswer);
    board.Do(opponent, [damage](const Call&) { Duel::Damage(me, damage, REASON_EFFECT); })
        .Trigger(monster)
        .Inspect([damage] {
          EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_DAMAGE)->player, opponent);
          EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_RECOVER)->player, me);
          EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_RECOVER)->param, damage / 2);
        })
        .Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage);
    EXPECT_EQ(Duel::GetLP(me), 8000 - damage + gained);
  }
  {
    // Gone from the hand before it resolves, it is not summoned and returns no damage.
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, kDamageAnswer);
    board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); })
        .Trigger(monster)
        .Meanwhile([&] { Duel::SendtoGrave(monster, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
  // Battle damage is no effect damage.
  Board battle({.turn_player = opponent});
  Card monster = battle.Place(me, LOCATION_HAND, kDamageAnswer);
  battle.Attack(battle.Place(opponent, LOCATION_MZONE)).NeverOffering(monster).Resolve();
}

// Its summon from the hand is used once a turn by name: a second copy is not offered for a second
// damage that turn, and is in the next.
TEST(Rokket, TheDamageAnswerSummonsOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kDamageAnswer);
  Card second = board.Place(me, LOCATION_HAND, kDamageAnswer);
  auto burn = [](const Call&) { Duel::Damage(me, 100, REASON_EFFECT); };
  board.Do(opponent, burn).Trigger(first).Resolve();
  ASSERT_TRUE(first.IsLocation(LOCATION_MZONE));
  board.Do(opponent, burn).NeverOffering(second).Resolve();
  board.EndTurn().Resolve();
  board.Do(opponent, burn).Trigger(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

// Tribute Summoned, it adds two Rokket monsters of two names; with one name only, nothing.
TEST(Rokket, TheDamageAnswerSearchesTwoNamesWhenTributeSummoned) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, kDamageAnswer);
  Group tributes = board.Fill(me, LOCATION_MZONE, 2);
  Card a = board.Place(me, LOCATION_DECK, Rokket(kBait));
  Card twin = board.Place(me, LOCATION_DECK, Rokket(kBait));
  Card b = board.Place(me, LOCATION_DECK, Rokket(kDarkSearcher));
  board.Summon(monster)
      .Choose(tributes)
      .Trigger(monster)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 2, me, LOCATION_DECK); })
      .Choose({a, b})
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_HAND) && b.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(a, opponent));
  EXPECT_TRUE(twin.IsLocation(LOCATION_DECK));
  // Once per turn by name: a second copy Tribute Summoned by an effect searches nothing.
  Card second = board.Place(me, LOCATION_HAND, kDamageAnswer);
  Group more = board.Fill(me, LOCATION_MZONE, 2);
  board.Place(me, LOCATION_DECK, Rokket(kDarkSearcher));
  board.Do(me, [second](const Call& call) { Duel::Summon(call.tp, second); })
      .Choose(more)
      .NeverOffering(second)
      .Resolve();
  ASSERT_TRUE(second.IsTributeSummoned());

  Board same;
  Card other = same.Place(me, LOCATION_HAND, kDamageAnswer);
  Group fodder = same.Fill(me, LOCATION_MZONE, 2);
  same.Fill(me, LOCATION_DECK, 2, Rokket(kBait));
  same.Summon(other).Choose(fodder).NeverOffering(other).Resolve();
}

// ---- The Link monster that hosts summons

// The Rokket monster summoned into a zone another Link monster points to cannot be Link Material
// and is destroyed in the End Phase.
TEST(Rokket, TheHostLinkSummonsIntoALinkedZoneUntilTheEndPhase) {
  Board board;
  Card host_link = board.Place(me, LOCATION_MZONE, kHostLink, {.sequence = 4});
  Card other = board.Place(me, LOCATION_EMZONE, kBooster, {.sequence = 0});
  Card rokket = board.Place(me, LOCATION_HAND, Rokket());
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(host_link)
      .Choose({other})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_HAND); })
      .Choose({rokket})
      .Resolve();
  ASSERT_TRUE(rokket.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.GetLinkedGroup().IsContains(rokket));
  EXPECT_FALSE(rokket.IsCanBeLinkMaterial(Card{}, me));
  EXPECT_FALSE(board.CanActivate(host_link));
  board.EndTurn().Resolve();
  EXPECT_TRUE(rokket.IsLocation(LOCATION_GRAVE));
}

// A Rokket that held through two End Phases, went back to the hand and was summoned again by the
// same host is a new card: only the new watch destroys it, and one destruction a turn spares it.
TEST(Rokket, TheHostLinksWatchDestroysOnlyTheRokketThatItSummoned) {
  Board board;
  Card host_link = board.Place(me, LOCATION_MZONE, kHostLink, {.sequence = 4});
  Card other = board.Place(me, LOCATION_EMZONE, kBooster, {.sequence = 0});
  Card rokket = board.Place(me, LOCATION_HAND, Rokket());
  board.Activate(host_link).Choose({other}).Choose({rokket}).Resolve();
  step::Give(rokket, rokket, EFFECT_INDESTRUCTABLE_EFFECT, 1, RESET_EVENT | RESETS_STANDARD);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  ASSERT_TRUE(rokket.IsLocation(LOCATION_MZONE));
  board.Do(me, [rokket](const Call&) { Duel::SendtoHand(rokket, REASON_EFFECT); }).Resolve();
  board.Activate(host_link).Choose({other}).Choose({rokket}).Resolve();
  ASSERT_TRUE(rokket.IsLocation(LOCATION_MZONE));
  // Both watches read the host's field id in the flag; only the stay on the field tells them apart.
  EXPECT_EQ(rokket.GetFlagEffectLabel(kHostLink), host_link.GetFieldID());
  step::Give(rokket, rokket, EFFECT_INDESTRUCTABLE_COUNT, 1, RESETS_STANDARD_PHASE_END);
  board.EndTurn().Resolve();
  EXPECT_TRUE(rokket.IsLocation(LOCATION_MZONE));
}

// Once per turn, though another host still points to a free zone and a Rokket waits in the hand.
TEST(Rokket, TheHostLinkSummonsOncePerTurn) {
  Board board;
  Card host_link = board.Place(me, LOCATION_MZONE, kHostLink, {.sequence = 4});
  Card first = board.Place(me, LOCATION_EMZONE, kBooster, {.sequence = 0});
  Card second = board.Place(me, LOCATION_MZONE, kBooster, {.sequence = 3});
  Card rokket = board.Place(me, LOCATION_HAND, Rokket());
  board.Place(me, LOCATION_HAND, Rokket());
  board.Activate(host_link).Choose({first}).Choose({rokket}).Resolve();
  ASSERT_NE(second.GetLinkedZone(me), Zones{0});
  EXPECT_FALSE(board.CanActivate(host_link));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(host_link));
}

// One that left the field and came back before the End Phase stays.
TEST(Rokket, TheHostLinksSummonThatLeftIsNotDestroyedLater) {
  Board board;
  Card host_link = board.Place(me, LOCATION_MZONE, kHostLink, {.sequence = 4});
  Card other = board.Place(me, LOCATION_EMZONE, kBooster, {.sequence = 0});
  Card rokket = board.Place(me, LOCATION_HAND, Rokket());
  board.Activate(host_link).Choose({other}).Resolve();
  Duel::SendtoHand(rokket, REASON_EFFECT);
  board.SummonByEffect(rokket).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(rokket.IsLocation(LOCATION_MZONE));
}

TEST(Rokket, TheHostLinkTakesBackARokketWhenDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card host_link = board.Place(me, LOCATION_MZONE, kHostLink);
  Card rokket = board.Place(me, LOCATION_GRAVE, Rokket());
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, host_link).Trigger(host_link).Choose({rokket}).Resolve();
  EXPECT_TRUE(rokket.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(rokket, opponent));
}

// ---- The Ritual Spell

// Rokket materials may be destroyed in place of Tributes; the rest are Tributed.
TEST(Rokket, TheRitualSpellDestroysRokketsInPlaceOfTributes) {
  for (bool destroy : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
    Card ritual = board.Place(me, LOCATION_HAND, kRitualMonster);
    Card rokket = board.Place(me, LOCATION_MZONE, Rokket(0, 4));
    Card plain = board.Place(me, LOCATION_MZONE, {.level = 4});
    Play play = board.Activate(spell).Choose({ritual}).Choose({rokket, plain});
    (destroy ? play.Yes().Choose({rokket}) : play.No()).Resolve();
    EXPECT_TRUE(ritual.IsRitualSummoned());
    EXPECT_EQ(rokket.IsReason(REASON_DESTROY), destroy);
    EXPECT_EQ(rokket.IsReason(REASON_RELEASE), !destroy);
    EXPECT_TRUE(plain.IsReason(REASON_RELEASE));
  }
}

// A Rokket monster in the hand may be destroyed in place of its Tribute too.
TEST(Rokket, TheRitualSpellDestroysARokketFromTheHand) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card ritual = board.Place(me, LOCATION_HAND, kRitualMonster);
  Card rokket = board.Place(me, LOCATION_HAND, Rokket(0, 8));
  board.Activate(spell).Choose({ritual}).Choose({rokket}).Yes().Choose({rokket}).Resolve();
  EXPECT_TRUE(ritual.IsRitualSummoned());
  EXPECT_TRUE(rokket.IsReason(REASON_DESTROY));

  // The opponent's Rokket monsters are no materials of it.
  Board theirs;
  Card other = theirs.Place(me, LOCATION_HAND, kRitualSpell);
  theirs.Place(me, LOCATION_HAND, kRitualMonster);
  theirs.Place(opponent, LOCATION_MZONE, Rokket(0, 8));
  EXPECT_FALSE(theirs.CanActivate(other));
}

// The summoned monster shrugs off the activated effects of monsters Special Summoned from the Extra
// Deck, and survives battle with monsters summoned from there.
TEST(Rokket, TheRitualMonsterIsShieldedFromExtraDeckMonsters) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card ritual = board.Place(me, LOCATION_HAND, kRitualMonster);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, {.level = 4});
  board.Activate(spell).Choose({ritual}).Choose(materials).Resolve();
  Card extra = Targeter(board, opponent, TYPE_LINK);
  board.Activate(extra).Choose({ritual}).Resolve();
  EXPECT_TRUE(ritual.IsOnField());
  Card main_deck = Targeter(board, opponent, TYPE_NONE);
  board.Activate(main_deck).Choose({ritual}).Resolve();
  EXPECT_FALSE(ritual.IsOnField());
}

// ---- The punishing Link monster

// In the opponent's End Phase it destroys an Attack Position monster that did not attack, and
// burns for its original ATK.
TEST(Rokket, ThePunisherDestroysAMonsterThatDidNotAttack) {
  Board board({.turn_player = opponent});
  Card punisher = board.Place(me, LOCATION_MZONE, kPunisher);
  Card idle = board.Place(opponent, LOCATION_MZONE, {.attack = 1700});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 1600});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Place(opponent, LOCATION_MZONE, {.attack = 1900}, {.position = POS_FACEUP_DEFENSE});
  Card wall = board.Place(me, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(attacker, wall).Resolve();
  int lp = Duel::GetLP(opponent);
  board.EndTurn()
      .Trigger(punisher)
      .Offering({idle, second})
      .Choose({idle})
      .NoLongerOffering(punisher)  // once per turn
      .Resolve();
  EXPECT_TRUE(idle.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), lp - 1700);

  Board mine;
  Card other = mine.Place(me, LOCATION_MZONE, kPunisher);
  mine.Place(opponent, LOCATION_MZONE);
  mine.EndTurn().NeverOffering(other).Resolve();
}

// A target turned face-down, or taken by its player's opponent, before the trigger resolves is
// left alone, and nobody takes damage.
TEST(Rokket, ThePunisherSparesATargetThatChangedBeforeItResolves) {
  for (bool face_down : {true, false}) {
    Board board({.turn_player = opponent});
    Card punisher = board.Place(me, LOCATION_MZONE, kPunisher);
    Card idle = board.Place(opponent, LOCATION_MZONE, {.attack = 1700});
    board.EndTurn()
        .Trigger(punisher)
        .Meanwhile([&] {
          if (face_down) {
            Duel::ChangePosition(idle, POS_FACEDOWN_DEFENSE);
          } else {
            Duel::GetControl(idle, me);
          }
        })
        .Resolve();
    EXPECT_TRUE(idle.IsLocation(LOCATION_MZONE)) << face_down;
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << face_down;
    EXPECT_EQ(Duel::GetLP(me), 8000) << face_down;
  }
}

TEST(Rokket, ThePunisherIsMadeOfTwoDarkDragons) {
  struct Case {
    Race race;
    Attribute attribute;
    bool possible;
  };
  for (auto [race, attribute, possible] : {Case{RACE_DRAGON, ATTRIBUTE_DARK, true},
                                           {RACE_WARRIOR, ATTRIBUTE_DARK, false},
                                           {RACE_DRAGON, ATTRIBUTE_LIGHT, false}}) {
    Board board;
    Card punisher = board.Place(me, LOCATION_EXTRA, kPunisher);
    board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON});
    board.Place(me, LOCATION_MZONE, {.attribute = attribute, .race = race});
    EXPECT_EQ(board.CanSpecialSummon(punisher), possible) << race << " " << attribute;
  }
}

// From the Graveyard it comes back when a Rokket monster is Special Summoned to its player's field,
// and is banished when it leaves.
TEST(Rokket, ThePunisherReturnsForARokketSummon) {
  Board board;
  Card punisher = board.Place(me, LOCATION_GRAVE, kPunisher);
  Card rokket = board.Place(me, LOCATION_HAND, Rokket());
  board.SummonByEffect(rokket).Trigger(punisher).Resolve();
  ASSERT_TRUE(punisher.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, punisher).Resolve();
  EXPECT_TRUE(punisher.IsLocation(LOCATION_REMOVED));
  // Once per turn by name: a second copy stays for another Rokket summon that turn.
  Card second = board.Place(me, LOCATION_GRAVE, kPunisher);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, Rokket())).NeverOffering(second).Resolve();

  Board other;
  Card grave = other.Place(me, LOCATION_GRAVE, kPunisher);
  other.SummonByEffect(other.Place(opponent, LOCATION_HAND, Rokket()))
      .NeverOffering(grave)
      .Resolve();
  other.SummonByEffect(other.Place(me, LOCATION_HAND, Plain{})).NeverOffering(grave).Resolve();
}

// ---- The DARK searcher

// Summoned, it searches a Level 7 DARK Dragon, and its player can summon only DARK monsters from
// the Extra Deck this turn, even when nothing was found.
TEST(Rokket, TheSearcherFindsALevelSevenDarkDragonAndLocksTheExtraDeck) {
  for (bool found : {true, false}) {
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, kDarkSearcher);
    Card wanted = board.Place(me, LOCATION_DECK, Rokket(0, 7));
    board.Place(me, LOCATION_DECK, Rokket(0, 6));
    if (!found) Duel::SendtoGrave(wanted, REASON_EFFECT);
    board.Place(me, LOCATION_DECK, Rokket(0, 7));
    Play play = board.SummonByEffect(searcher).Trigger(searcher);
    (found ? play.Choose({wanted}) : play).Resolve();
    Card light =
        board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attribute = ATTRIBUTE_LIGHT});
    Card dark = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attribute = ATTRIBUTE_DARK});
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, light));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, dark));
  }
}

TEST(Rokket, TheSearcherDarkensAMonsterFromTheGraveyard) {
  Board board;
  Card searcher = board.Place(me, LOCATION_GRAVE, kDarkSearcher);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  board.Activate(searcher).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsAttribute(ATTRIBUTE_DARK));
  EXPECT_TRUE(searcher.IsLocation(LOCATION_REMOVED));
  {
    // A target turned face-down before it resolves stays as it was, once face-up again.
    Board facedown;
    Card other = facedown.Place(me, LOCATION_GRAVE, kDarkSearcher);
    Card monster = facedown.Place(opponent, LOCATION_MZONE);
    facedown.Activate(other)
        .Choose({monster})
        .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
    EXPECT_FALSE(monster.IsAttribute(ATTRIBUTE_DARK));
  }
  // Once per turn by name: a second copy waits for the next turn.
  Card second = board.Place(me, LOCATION_GRAVE, kDarkSearcher);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  EXPECT_FALSE(theirs.IsAttribute(ATTRIBUTE_DARK));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

// ---- The bait

// Targeted by a Link monster's effect, of either player, it destroys itself and sends a monster to
// the Graveyard; then in the End Phase another Rokket monster comes from the Deck.
TEST(Rokket, TheBaitAnswersALinkMonstersTargeting) {
  for (Player link_owner : {opponent, me}) {
    Board board;
    Card bait = board.Place(me, LOCATION_MZONE, kBait);
    Card link = Targeter(board, link_owner, TYPE_LINK);
    Card sent = board.Place(opponent, LOCATION_MZONE);
    Card next = board.Place(me, LOCATION_DECK, Rokket());
    Card left = board.Place(me, LOCATION_DECK, Rokket());
    board.Place(me, LOCATION_DECK, Rokket(kBait));
    board.Activate(link).Choose({bait}).Respond(bait).Choose({sent}).Resolve();
    EXPECT_TRUE(bait.IsLocation(LOCATION_GRAVE) && sent.IsLocation(LOCATION_GRAVE));
    board.EndTurn()
        .Trigger(bait)
        .Offering({next, left})
        .Choose({next})
        .NoLongerOffering(bait)  // once per turn
        .Resolve();
    EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  }
}

// Gone from the field before it resolves, it is not destroyed and sends nothing.
TEST(Rokket, TheBaitSendsNothingOnceItLeftTheField) {
  Board board;
  Card bait = board.Place(me, LOCATION_MZONE, kBait);
  Card link = Targeter(board, opponent, TYPE_LINK);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(link)
      .Choose({bait})
      .Respond(bait)
      .Meanwhile([&] { Duel::SendtoHand(bait, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(bait.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

// Once per turn by name: a second copy targeted in the same turn is not offered.
TEST(Rokket, TheBaitAnswersOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kBait);
  Card second = board.Place(me, LOCATION_MZONE, kBait);
  Card link = Targeter(board, opponent, TYPE_LINK);
  Card sent = board.Place(opponent, LOCATION_MZONE);
  board.Activate(link).Choose({first}).Respond(first).Choose({sent}).Resolve();
  Card again = Targeter(board, opponent, TYPE_LINK);
  board.Activate(again).Choose({second}).NeverOffering(second).Resolve();
}

TEST(Rokket, TheBaitIgnoresOtherTargeting) {
  Board board;
  Card bait = board.Place(me, LOCATION_MZONE, kBait);
  board.Activate(Targeter(board, opponent, TYPE_NONE)).Choose({bait}).NeverOffering(bait).Resolve();

  // With no other monster to send, it is not offered: here a Link monster's effect from the
  // Graveyard targets it.
  Board alone;
  Card lone = alone.Place(me, LOCATION_MZONE, kBait);
  Card link = alone.Place(opponent, LOCATION_GRAVE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 2});
  Quick(link, LOCATION_GRAVE).Does(action::DestroyTarget(Anyones(LOCATION_MZONE))).Register();
  alone.Activate(link).Choose({lone}).NeverOffering(lone).Resolve();
  EXPECT_TRUE(lone.IsLocation(LOCATION_GRAVE));
}

// ---- The Borrel boost

// In the Battle Phase, the Damage Step too, it banishes a DARK Link monster from the Graveyard for
// its original ATK.
TEST(Rokket, TheBorrelBoostGivesTheBanishedLinksAttack) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBorrelBoost, {.position = POS_FACEUP});
  Card borrel = board.Place(me, LOCATION_MZONE, kBorrelLink);
  Card fuel =
      board.Place(me, LOCATION_GRAVE,
                  {.type = TYPE_LINK | TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .attack = 1300});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_LINK | TYPE_EFFECT, .attack = 2000});
  EXPECT_FALSE(board.CanActivate(trap));
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Attack(borrel, defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Choose({fuel})
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 800 + 100);  // it targets
  EXPECT_TRUE(fuel.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(borrel.GetAttack(), 1000 + 1300);
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  // Once per turn by name, with more fuel left.
  board.Place(me, LOCATION_GRAVE,
              {.type = TYPE_LINK | TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .attack = 1000});
  Card copy = board.Place(me, LOCATION_SZONE, kBorrelBoost, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(trap) || board.CanActivate(copy));

  // Gone from the field before it resolves, it gives nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_SZONE, kBorrelBoost, {.position = POS_FACEUP});
  Card kept = gone.Place(me, LOCATION_MZONE, kBorrelLink);
  gone.Place(me, LOCATION_GRAVE,
             {.type = TYPE_LINK | TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .attack = 1300});
  gone.Attack(kept, gone.Place(opponent, LOCATION_MZONE, {.attack = 2000}))
      .RespondWhen([] { return Duel::IsDamageStep(); }, left)
      .Meanwhile([&] { Duel::Destroy(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));  // 1000 against 2000

  // The card itself may be activated in the Damage Step.
  Board set;
  Card card = set.Place(me, LOCATION_SZONE, kBorrelBoost);
  Card attacker = set.Place(me, LOCATION_MZONE, {.attack = 2000});
  set.Attack(attacker, set.Place(opponent, LOCATION_MZONE, {.attack = 1500}))
      .RespondWhen([] { return Duel::IsDamageStep(); }, card)
      .Resolve();
  EXPECT_TRUE(card.IsFaceup());
}

// ---- The Link monster that takes control

TEST(Rokket, TheTakerTakesAMonsterIntoAZoneItPointsTo) {
  Board board;
  Card taker = board.Place(me, LOCATION_MZONE, kTaker, {.sequence = 2});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card answer = Answerer(board, opponent);
  EXPECT_FALSE(board.CanActivate(taker));
  board.ToBattlePhase().Resolve();
  board.Activate(taker).Choose({theirs}).NeverOffering(answer).Resolve();
  EXPECT_TRUE(theirs.IsControler(me));
  EXPECT_TRUE(taker.GetLinkedGroup().IsContains(theirs));
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(taker));
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsControler(me));

  // With the zones it points to taken, it takes nothing.
  Board full;
  Card other = full.Place(me, LOCATION_MZONE, kTaker, {.sequence = 2});
  for (int sequence : {1, 3}) full.Place(me, LOCATION_MZONE, Plain{}, {.sequence = sequence});
  full.Place(opponent, LOCATION_MZONE);
  full.ToBattlePhase().Resolve();
  EXPECT_FALSE(full.CanActivate(other));
}

// From the Graveyard it destroys one of its player's monsters to come back, once per turn by name.
TEST(Rokket, TheTakerReturnsByDestroyingAMonster) {
  Board board;
  Card taker = board.Place(me, LOCATION_GRAVE, kTaker);
  Card fodder = board.Place(me, LOCATION_MZONE);
  board.Activate(taker).Choose({fodder}).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE) && taker.IsLocation(LOCATION_MZONE));
  Duel::SendtoGrave(taker, REASON_EFFECT);
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(taker));

  // Once per chain: it cannot answer its own link.
  Board chain;
  Card once = chain.Place(me, LOCATION_GRAVE, kTaker);
  Card first = chain.Place(me, LOCATION_MZONE);
  chain.Place(me, LOCATION_MZONE);
  chain.Activate(once).Choose({first}).NoLongerOffering(once).Resolve();

  // Banished before it resolves, it stays banished.
  Board gone;
  Card away = gone.Place(me, LOCATION_GRAVE, kTaker);
  Card other = gone.Place(me, LOCATION_MZONE);
  gone.Activate(away)
      .Choose({other})
      .Meanwhile([&] { Duel::Remove(away, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(away.IsLocation(LOCATION_REMOVED));
}

// ---- The Synchro monster

// Synchro Summoned, it equips a Link monster: counters for its rating, half its printed ATK.
TEST(Rokket, TheSynchroEquipsALinkForCountersAndAttack) {
  for (auto [attack, gained] : {std::pair(2501, 1251), {-2, 0}}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 4});
    Card other = board.Place(me, LOCATION_MZONE, {.level = 4});
    Card link = board.Place(me, LOCATION_GRAVE,
                            {.type = TYPE_LINK | TYPE_EFFECT, .level = 3, .attack = attack});
    board.SpecialSummon(synchro)
        .Choose({tuner, other})
        .Trigger(synchro)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_LEAVE_GRAVE, 1, me, LOCATION_GRAVE); })
        .Choose({link})
        .Resolve();
    EXPECT_EQ(link.GetEquipTarget(), synchro);
    EXPECT_EQ(synchro.GetCounter(CounterKind{0x147}), 3);
    EXPECT_EQ(synchro.GetAttack(), 3000 + gained);
  }

  // Not without a free Spell & Trap Zone of its player's.
  Board full;
  Card synchro = full.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = full.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 4});
  Card other = full.Place(me, LOCATION_MZONE, {.level = 4});
  full.Place(me, LOCATION_GRAVE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 3});
  full.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  full.SpecialSummon(synchro).Choose({tuner, other}).NeverOffering(synchro).Resolve();
}

// Each negation costs a counter; a Spell Card's activation also loses its card, a monster effect
// does not.
TEST(Rokket, TheSynchroNegatesForACounter) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  synchro.AddCounter(CounterKind{0x147}, 2);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(spell).Respond(synchro).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(synchro.GetCounter(CounterKind{0x147}), 1);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.Activate(quick).NeverOffering(synchro).Resolve();  // once per turn

  Board monster({.turn_player = opponent});
  Card other = monster.Place(me, LOCATION_MZONE, kSynchro);
  other.AddCounter(CounterKind{0x147}, 1);
  Card effect = monster.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  monster.Activate(effect).Respond(other).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(effect.IsOnField());
}

// The card whose activation it negates is sent to the Graveyard only while it is still where it
// activated: sent to the hand, or banished and returned a new card, while the negation waits, it
// stays where it went.
TEST(Rokket, TheSynchroSendsOnlyTheNegatedCardThatStayed) {
  struct Case {
    WhileItWaits meanwhile;
    Location ends_in;
  };
  for (Case row : {Case{kLeftAlone, LOCATION_GRAVE},
                   {kSentToTheHand, LOCATION_HAND},
                   {kBanishedAndReturned, LOCATION_SZONE}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    synchro.AddCounter(CounterKind{0x147}, 1);
    // A Continuous Trap, which stays on the field unless the negation sends it.
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                            {.position = POS_FACEDOWN});
    Activation(trap).Does(action::Recover(500)).Register();
    board.Activate(trap).Respond(synchro).Meanwhile([&] { row.meanwhile.befalls(trap); }).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(trap.IsLocation(row.ends_in));
  }
}

// ---- The breaker

// Two Dragons, one of them a Rokket.
TEST(Rokket, TheBreakerIsMadeOfTwoDragonsWithARokket) {
  const Plain dragon = {.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON};
  const Plain spellcaster = {.setcodes = {SET_ROKKET}, .race = RACE_SPELLCASTER};
  for (auto [first, second, summoned] : {std::tuple(Rokket(), dragon, true),
                                         {Rokket(), spellcaster, false},
                                         {dragon, dragon, false}}) {
    Board board;
    Card breaker = board.Place(me, LOCATION_EXTRA, kBreaker);
    board.Place(me, LOCATION_MZONE, first);
    board.Place(me, LOCATION_MZONE, second);
    EXPECT_EQ(board.CanSpecialSummon(breaker), summoned);
  }
}

// Destroying a Link-4 monster with three free zones and two Rokket names summons at most two;
// under CARD_BLUEEYES_SPIRIT, one.
TEST(Rokket, TheBreakerSummonsRokketsUpToTheRatingAndNames) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
    board.Fill(me, LOCATION_MZONE, 1);
    Card discard = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Card link4 =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 4});
    Card a = board.Place(me, LOCATION_HAND, Rokket(kBait));
    Card twin = board.Place(me, LOCATION_GRAVE, Rokket(kBait));
    Card b = board.Place(me, LOCATION_GRAVE, Rokket(kDarkSearcher));
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Play play = board.Activate(breaker)
                    .Choose({discard})
                    .Choose({link4})
                    .Inspect([] {
                      ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me,
                                                 LOCATION_HAND | LOCATION_GRAVE);
                    })
                    .Yes();
    (one_at_a_time ? play.Choose({a}) : play.Choose({a, b})).Resolve();
    EXPECT_TRUE(link4.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(a.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(b.IsLocation(LOCATION_MZONE), !one_at_a_time);
    EXPECT_TRUE(twin.IsLocation(LOCATION_GRAVE));
  }
}

// The large pool: forty Rokket monsters in the hand and Graveyard, of two names but for one.
TEST(Rokket, TheBreakerSummonsThreeNamesFromFortyRokkets) {
  Board board;
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
  Card discard = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card link4 = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 4});
  Group baits = board.Fill(me, LOCATION_HAND, 10, Rokket(kBait)) +
                board.Fill(me, LOCATION_GRAVE, 10, Rokket(kBait));
  Group searchers = board.Fill(me, LOCATION_GRAVE, 19, Rokket(kDarkSearcher));
  Card booster = board.Place(me, LOCATION_HAND, Rokket(kBooster));
  board.Activate(breaker)
      .Choose({discard})
      .Choose({link4})
      .Yes()
      .Choose({baits[14], searchers[2], booster})
      .Resolve();
  EXPECT_TRUE(link4.IsLocation(LOCATION_GRAVE));
  for (Card c : {baits[14], searchers[2], booster}) EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 4);
}

// Its lock on Link-2 or lower monsters from the Extra Deck holds even when the target escapes.
TEST(Rokket, TheBreakerLocksLowLinksWhateverHappens) {
  Board board;
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Activate(breaker)
      .Choose({target})
      .Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); })
      .Resolve();
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});  // once per turn by name, with more to use
  Card link2 = board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK | TYPE_EFFECT, .level = 2});
  Card link3 = board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK | TYPE_EFFECT, .level = 3});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, link2));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, link3));
  EXPECT_FALSE(board.CanActivate(breaker));
  // Its marker for the cards that look at such locks is on its player's low Links alone.
  Card theirs =
      board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_LINK | TYPE_EFFECT, .level = 2});
  EXPECT_TRUE(link2.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_FALSE(link3.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_FALSE(theirs.IsHasEffect(CARD_CLOCK_LIZARD));
}

// ---- The reviver

// In either player's Standby Phase, with a face-up Borrel Link monster, it revives a Rokket monster
// that is destroyed in the End Phase; once per turn.
TEST(Rokket, TheReviverRevivesARokketUntilTheEndPhase) {
  Board board;
  Card reviver = board.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kBorrelLink);
  Card rokket = board.Place(me, LOCATION_GRAVE, Rokket());
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.EndTurn().Trigger(reviver).Choose({rokket}).Resolve();
  // The turn ended in its Main Phase; the revival happened in the opponent's Standby Phase.
  EXPECT_TRUE(rokket.IsLocation(LOCATION_MZONE) && rokket.IsControler(me));
  // Destroyed in that End Phase; offered again in the next turn's Standby Phase.
  board.EndTurn().Decline(reviver).Resolve();
  EXPECT_TRUE(rokket.IsLocation(LOCATION_GRAVE));

  // Once per turn by name: with a second Rokket and a second copy, nothing more that Standby Phase.
  Board twice;
  Card first = twice.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  Card copy = twice.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  twice.Place(me, LOCATION_MZONE, kBorrelLink);
  Card a = twice.Place(me, LOCATION_GRAVE, Rokket());
  twice.Place(me, LOCATION_GRAVE, Rokket());
  twice.EndTurn()
      .Trigger(first)
      .Choose({a})
      .NoLongerOffering(first)
      .NoLongerOffering(copy)
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE));

  // Gone from the field before it resolves, it revives nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  gone.Place(me, LOCATION_MZONE, kBorrelLink);
  Card stays = gone.Place(me, LOCATION_GRAVE, Rokket());
  gone.EndTurn()
      .Trigger(left)
      .Choose({stays})
      .Meanwhile([&] { Duel::Destroy(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(stays.IsLocation(LOCATION_GRAVE));

  Board none;
  Card other = none.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  none.Place(me, LOCATION_MZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 2});
  none.Place(me, LOCATION_GRAVE, Rokket());
  none.EndTurn().NeverOffering(other).Resolve();
}

// The first copy's watch outlasts an End Phase at which its Rokket held: once that Rokket has left
// and another copy has revived it, the watch is not the new one's, and the new one's destruction
// alone meets a monster that survives one destruction a turn.
TEST(Rokket, TheReviversWatchDestroysOnlyTheRokketThatItRevived) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  Card second = board.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kBorrelLink);
  Card rokket = board.Place(me, LOCATION_GRAVE, Rokket());
  board.EndTurn().Trigger(first).Choose({rokket}).Resolve();
  step::Give(rokket, rokket, EFFECT_INDESTRUCTABLE_EFFECT, 1, RESETS_STANDARD_PHASE_END);
  // Back in the Graveyard as the next turn begins, and revived by the other copy.
  DuelWatcher(rokket, EVENT_PHASE_START + PHASE_DRAW)
      .SetOperation([rokket, next = Duel::GetTurnCount() + 1] {
        if (Duel::GetTurnCount() == next) Duel::SendtoGrave(rokket, REASON_EFFECT);
      })
      .RegisterFor(me);
  board.EndTurn().Trigger(second).Choose({rokket}).Resolve();
  ASSERT_TRUE(rokket.IsLocation(LOCATION_MZONE));
  step::Give(rokket, rokket, EFFECT_INDESTRUCTABLE_COUNT, 1, RESETS_STANDARD_PHASE_END);
  board.EndTurn().Resolve();
  EXPECT_TRUE(rokket.IsLocation(LOCATION_MZONE));
}

// The activation names its Damage Step hint once, as the one mask read in both turns.
TEST(Rokket, TheBorrelBoostGivesItsDamageStepHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kBorrelBoost), EFFECT_TYPE_ACTIVATE,
                    LOCATION_NONE, TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP);
}

}  // namespace
