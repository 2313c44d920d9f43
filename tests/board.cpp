/*
 * Lays cards straight into an engine game for a test, plays scripted moves through the engine and
 * turns what goes wrong into googletest failures. A Board owns one Table, which holds the game
 * and, as its observer, gathers the log, faults, hints and shown cards. A move returns a Play
 * holding a deferred function and a Script; chained calls append answers, and the function runs
 * only when Resolve lends the Script to the board's ScriptedPlayer. Legality is asked through
 * CommandsOf, which refreshes first, so that state written directly while laying out counts. A
 * Board must outlive its Plays, which refer to it, and its destructor reports the remaining
 * faults.
 */
#include "board.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <utility>

#include "card_database.h"
#include "chain_links.h"
#include "data_dir.h"
#include "log.h"
#include "piles.h"
#include "scripted_player.h"
#include "state.h"

using engine::Command;
using engine::Describe;
using StepKind = ScriptStep::Kind;

namespace {

constexpr Passcode kFirstPlainCode = 990000001;

// Loaded on first use and then shared by every board of the process, so the card files are read
// once.
const engine::CardDatabase& Database() {
  static const auto database =
      engine::CardDatabase::Load(std::filesystem::path(BundledDataDir()) / "cards");
  return database;
}

// The bundled rows of the passcodes, as data of their own; nothing when none is given.
std::optional<engine::CardDatabase> RowsOf(const std::vector<Passcode>& codes) {
  if (codes.empty()) return std::nullopt;
  std::vector<engine::BuiltInCard> cards;
  std::vector<Archetype> setcodes;
  std::vector<std::string_view> families;
  std::vector<Passcode> sorted = codes;
  // The rows are built in ascending passcode order, whatever order the caller gave. A passcode
  // given twice yields two rows.
  std::ranges::sort(sorted);
  for (Passcode code : sorted) {
    const PrintedData* row = Database().Find(code);
    // An unknown passcode fails the test but does not stop it: the row is skipped, and the others
    // are still built.
    if (!row) {
      ADD_FAILURE() << code << " has no row in the bundled data";
      continue;
    }
    // A family is stored once and rows refer to it by index: rows of families A, B, A leave two
    // families and the indexes 0, 1, 0.
    std::string_view family = Database().FamilyOf(code);
    if (!std::ranges::count(families, family)) families.push_back(family);
    // first_setcode is the length of the shared list before this row's setcodes are appended, so
    // the append has to stay below. Rows with 2, 0 and 1 setcodes get first_setcode 0, 2 and 2,
    // and the list ends with 3 entries.
    cards.push_back({.code = row->code,
                     .alias = row->alias,
                     .type = row->type,
                     .first_setcode = static_cast<std::uint32_t>(setcodes.size()),
                     .setcode_count = static_cast<std::uint32_t>(row->setcodes.size()),
                     .attribute = row->attribute,
                     .race = row->race,
                     .level = row->level,
                     .attack = row->attack,
                     .defense = row->defense,
                     .lscale = row->lscale,
                     .rscale = row->rscale,
                     .markers = row->markers,
                     .family = static_cast<std::uint32_t>(std::ranges::find(families, family) -
                                                          families.begin())});
    setcodes.insert(setcodes.end(), row->setcodes.begin(), row->setcodes.end());
  }
  return engine::CardDatabase::FromBuiltIn(
      {.cards = cards, .setcodes = setcodes, .families = families});
}

// Only the card scripts are replaced by the caller's; the rest of the standard set stays. An empty
// span means the standard cards, so a board cannot ask for no card scripts this way.
ScriptSet ScriptsFor(const BoardOptions& options) {
  ScriptSet scripts = StandardScripts();
  if (!options.scripts.empty()) scripts.cards = options.scripts;
  return scripts;
}

// DUEL_LOG=1 prints the log of a test that passes too.
bool LogWanted() {
  // Unset, empty and exactly "0" mean no; any other text means yes.
  const char* wanted = std::getenv("DUEL_LOG");
  return wanted && *wanted && std::string_view(wanted) != "0";
}

// Counts every part result that the running test has recorded, so a single reading says little:
// callers compare two. It needs a running test, since current_test_info() is null outside one.
int FailuresSoFar() {
  return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

PrintedData PrintedDataOf(const Plain& plain, Passcode code) {
  PrintedData data = {
      .code = code, .alias = plain.alias, .type = plain.type, .setcodes = plain.setcodes};
  // A Spell or Trap leaves here with its code, alias, type and setcodes only, so Plain's monster
  // defaults (Level 4, 1000 ATK) never reach it.
  if (plain.type & (TYPE_SPELL | TYPE_TRAP)) return data;
  // TYPE_NORMAL is added only when no type besides TYPE_MONSTER was given: TYPE_NONE becomes
  // TYPE_MONSTER | TYPE_NORMAL, while TYPE_EFFECT becomes TYPE_EFFECT | TYPE_MONSTER.
  data.type |= (plain.type & ~TYPE_MONSTER) ? TYPE_MONSTER : TYPE_MONSTER | TYPE_NORMAL;
  data.attribute = plain.attribute;
  data.race = plain.race;
  data.level = plain.level;
  data.attack = plain.attack;
  data.defense = plain.type & TYPE_LINK ? 0 : plain.defense;
  data.lscale = data.rscale = plain.scale;
  data.markers = plain.markers;
  return data;
}

// Tries the zones in the order given. With a single sequence it is a check that this very zone is
// free, and an occupied one throws just as a full row does.
int FirstFreeZone(Player player, Location location, std::initializer_list<int> sequences) {
  for (int sequence : sequences) {
    if (!engine::Slot(player, location, sequence)) return sequence;
  }
  throw std::logic_error("the board has no free zone there");
}

// Expects the row that PlaceFor settled on, not the zone the test named: LOCATION_EMZONE would not
// match the LOCATION_MZONE test. The card's effects must be registered by now, since they decide
// whether it is Set.
Position UsualPosition(Card card, Location location) {
  if (location == LOCATION_MZONE) return POS_FACEUP_ATTACK;
  if (location & (LOCATION_DECK | LOCATION_HAND | LOCATION_EXTRA)) return POS_FACEDOWN_DEFENSE;
  bool activates = std::ranges::any_of(
      card->effects, [](Effect effect) { return effect.IsHasType(EFFECT_TYPE_ACTIVATE); });
  // A Pendulum Monster used as a scale may have an activation too, yet it lies face-up, as a Field
  // Spell does; hence both types are excluded from being Set.
  bool lasting = card->printed.type & (TYPE_MONSTER | TYPE_FIELD);
  return location == LOCATION_SZONE && activates && !lasting ? POS_FACEDOWN : POS_FACEUP;
}

engine::Place PlaceFor(Card card, Player player, Location location, const Lying& lying) {
  engine::Place place = {player, location, lying.sequence, lying.position};
  // Turns the sequence a test gives into one of the row's. Below the list's length it is an index:
  // 1 in {5, 6} means zone 6. Otherwise it is taken as the real sequence, so 6 also means 6, and 5
  // with LOCATION_MZONE reaches an Extra Monster Zone. The default -1 becomes a huge unsigned
  // number, is left negative, and so picks the first free zone.
  auto zone = [&](Location row, std::initializer_list<int> sequences) {
    place.location = row;
    bool counts_from_zero = static_cast<std::size_t>(lying.sequence) < sequences.size();
    if (counts_from_zero) place.sequence = sequences.begin()[lying.sequence];
    place.sequence = place.sequence < 0 ? FirstFreeZone(player, row, sequences)
                                        : FirstFreeZone(player, row, {place.sequence});
  };
  if (location & (LOCATION_MZONE | LOCATION_MMZONE)) zone(LOCATION_MZONE, {0, 1, 2, 3, 4});
  if (location & (LOCATION_SZONE | LOCATION_STZONE)) zone(LOCATION_SZONE, {0, 1, 2, 3, 4});
  if (location == LOCATION_EMZONE) zone(LOCATION_MZONE, {5, 6});
  if (location == LOCATION_FZONE) zone(LOCATION_SZONE, {5});
  if (location == LOCATION_PZONE) {
    // With separate Pendulum Zones the scales have sequences 6 and 7; otherwise they share the
    // outer Spell & Trap Zones, so scale 1 lands in zone 4.
    Duel::IsDuelType(DUEL_SEPARATE_PZONE) ? zone(LOCATION_SZONE, {6, 7})
                                          : zone(LOCATION_SZONE, {0, 4});
    place.pendulum_zone = true;
  }
  // Comes after the zone calls, because the usual position depends on the row they put into
  // place.location.
  if (place.position == POS_NONE) place.position = UsualPosition(card, place.location);
  return place;
}

SummonType ProperSummonOf(CardType type) {
  // Ritual Spells carry TYPE_RITUAL as well, so without this test they would count as Ritual
  // Summoned monsters.
  if (!(type & TYPE_MONSTER)) return SUMMON_TYPE_NONE;
  for (auto [kind, summon] : {std::pair(TYPE_FUSION, SUMMON_TYPE_FUSION),
                              {TYPE_RITUAL, SUMMON_TYPE_RITUAL},
                              {TYPE_SYNCHRO, SUMMON_TYPE_SYNCHRO},
                              {TYPE_XYZ, SUMMON_TYPE_XYZ},
                              {TYPE_LINK, SUMMON_TYPE_LINK}}) {
    if (type & kind) return summon;
  }
  return SUMMON_TYPE_NONE;
}

// Writes the past that a card laid out directly never had. It reads card->place, so the card must
// already lie there; cards in the hand, Deck or Extra Deck are left alone.
void GiveSummonHistory(Card card, SummonType summoned) {
  if (!(card->place.location & (LOCATION_MZONE | LOCATION_GRAVE | LOCATION_REMOVED))) return;
  engine::NoteWriteTo(card);
  SummonType proper = ProperSummonOf(card->printed.type);
  // Set in the Graveyard and in banishment too, so that an Extra Deck or Ritual monster there
  // counts as having been properly summoned before.
  if (proper != SUMMON_TYPE_NONE) card->status |= STATUS_PROC_COMPLETE;
  if (card->place.location != LOCATION_MZONE) return;
  // A summon type given by the test wins. Otherwise a Fusion Monster gets SUMMON_TYPE_FUSION and a
  // monster without a summon of its own SUMMON_TYPE_NORMAL.
  if (summoned == SUMMON_TYPE_NONE) summoned = proper ? proper : SUMMON_TYPE_NORMAL;
  card->summon_type = summoned;
  card->summon_player = card->place.controler;
  // Follows the printed type alone: a monster without a TYPE_EXTRA bit came from the hand, even
  // when the test names some other summon.
  card->summon_location = card->printed.type & TYPE_EXTRA ? LOCATION_EXTRA : LOCATION_HAND;
}

std::vector<engine::Option> CommandsOf(Command command) {
  // Tests change cards between moves, so negations and granted effects are brought up to date
  // before the engine is asked what is legal.
  engine::RefreshNegationAndGrants();
  std::vector<engine::Option> options = engine::LegalCommands();
  std::erase_if(options, [command](auto& option) { return option.command != command; });
  return options;
}

bool IsLegal(Command command, Card card = {}, const Which& which = {}) {
  return std::ranges::any_of(CommandsOf(command),
                             [&](auto& option) { return IsMeant(option, card, which); });
}

// The move's own activation is chosen by `player`, when one is given.
void Give(Command command, const char* name, Card card = {}, const Which& which = {},
          ScriptedPlayer* player = nullptr) {
  std::vector<engine::Option> options = CommandsOf(command);
  // A negative index means that no legal option fits. The OffScript thrown then becomes the test's
  // failure in Play::Resolve.
  int pick = FindMeant(options, card, which);
  if (pick < 0) throw OffScript{std::string(name) + "(" + Describe(card) + ") is not a legal move"};
  // Set before Execute, so the player already holds the chosen effect while the move is played.
  if (player) player->chosen = options[pick].effect;
  engine::Execute(options[pick]);
}

// The opponent may step in before a phase ends. The turn player then goes on as meant, if possible.
void MoveOn(Command command, const char* name) {
  // The turn count belongs in this snapshot: ending turn 3 in Main Phase 1 leads to Main Phase 1
  // of turn 4, where the phase alone would look unchanged.
  const auto now = [] {
    const engine::TurnState& turn = engine::game().turn;
    return std::tuple(turn.count, turn.phase, turn.battle_phases);
  };
  const auto start = now();
  // The first Give throws if the command is illegal. After that the command is repeated only while
  // nothing has moved on and it is still legal, so an opponent's response that rules it out ends
  // the loop without a failure.
  do {
    Give(command, name);
  } while (now() == start && !CommandsOf(command).empty());
}

}  // namespace

// The engine's observer and the owner of all that one board keeps. The callbacks only collect;
// they leave the verdict to Board's destructor and queries, except that Activated also lets the
// scripted player check the link.
class Board::Table : public engine::Observer {
 public:
  explicit Table(const BoardOptions& options)
      : own_rows(RowsOf(options.rows)),
        game({.flags = options.mode, .seed = options.seed}, own_rows ? *own_rows : Database(),
             ScriptsFor(options), player, *this) {}

  // Whether the test fails is known only at the end, so the log is collected in every case and
  // printed or dropped by Board's destructor.
  bool WantsLog() const override { return true; }
  void Logged(const std::string& line) override { log.push_back(line); }
  void Faulted(const engine::Fault& fault) override { faults.push_back(fault.Text()); }
  void Shown(Player viewer, const Group& cards) override {
    shown.Merge(cards);
    for (Player p : BOTH_PLAYERS)
      if (viewer == p || viewer == PLAYER_ALL) shown_to[p.Index()].Merge(cards);
  }
  // Hints are kept with their receiver as sent, so PLAYER_ALL stays PLAYER_ALL and WasHinted has
  // to match it itself.
  void Hinted(HintKind kind, Player to, Number value) override {
    hints.push_back({kind, to, value.value});
  }
  void Messaged(const std::string& text) override { messages.push_back(text); }
  void Activated(Effect effect) override {
    player.CheckActivated(effect);
    // Takes at most one Inspect step per activation, so two in a row look at two successive links.
    if (auto step = player.Take(StepKind::Inspect)) step->action();
  }

  // A card whose family this build leaves out would lie there without its effects.
  Card NewCard(Player owner, Passcode code) {
    // Both binary searches rely on lists sorted by passcode. A card whose script the test supplies
    // itself is fine even if the build leaves out its family. The failure does not stop the test,
    // and the card is still made.
    if (std::ranges::binary_search(ScriptsLeftOut(), code) &&
        !std::ranges::binary_search(game.scripts.cards, code, {}, &ScriptEntry::code)) {
      ADD_FAILURE() << code << " has a script that this build leaves out: add its family to FAMILY";
    }
    return game.NewCard(owner, code);
  }

  Card NewPlain(Player owner, const Plain& plain) {
    // The counter advances only when no code was given, so such cards all differ by passcode
    // within a board. The ten cards of two default Decks take 990000001 to 990000010, and the next
    // plain card gets 990000011.
    return game.NewCard(owner, PrintedDataOf(plain, plain.code ? plain.code : next_code++));
  }

  // The order matters: GiveSummonHistory reads the place that LayOut gave the card, and the
  // refresh comes last so that it sees both.
  Card Lay(Card card, Player side, Location location, const Lying& lying) {
    game.LayOut(card, PlaceFor(card, side, location, lying));
    GiveSummonHistory(card, lying.summoned);
    engine::RefreshNegationAndGrants();
    return card;
  }

  Card LayUnder(Card xyz, Card card) {
    game.LayOut(card, {xyz.GetControler(), LOCATION_OVERLAY, engine::kOnTop, POS_FACEUP}, xyz);
    return card;
  }

  // A watcher that runs the Meanwhile steps as a chain begins to resolve. Each is followed, as a
  // resolving effect is, by its events and an adjustment.
  void WatchForMeanwhile() {
    // Registers the watchers once per board, however many Meanwhile steps its plays have; a second
    // pair would run alongside the first.
    if (std::exchange(watching, true)) return;
    // Each player gets a watcher, and the condition passes only for the one who did not activate
    // the resolving link. So one of the two acts per link, and the steps run as that link's
    // opponent.
    for (Player side : BOTH_PLAYERS) {
      DuelWatcher(NewPlain(side, {.type = TYPE_TRAP}), EVENT_CHAIN_SOLVING)
          .SetCondition([](const Call& call) {
            return Duel::GetChainInfo(call.ev).triggering_player != call.tp;
          })
          .SetOperation([this](const Call&) {
            // Consecutive Meanwhile steps all run at the same moment, each wrapped up before the
            // next begins.
            while (auto step = player.Take(StepKind::Meanwhile)) {
              step->action();
              engine::WrapUp();
            }
          })
          .RegisterFor(side);
    }
  }

  // Declared before own_rows, so it is read first: a failure that RowsOf reports while the Table
  // is built counts as this board's and gets the log printed.
  int failures_before = FailuresSoFar();
  Passcode next_code = kFirstPlainCode;
  bool watching = false;
  std::vector<std::string> log, faults, messages;
  struct Hint {
    HintKind kind;
    Player to;
    std::int64_t value;
  };
  std::vector<Hint> hints;
  Group shown;
  Group shown_to[2];  // by player
  std::optional<engine::CardDatabase> own_rows;
  ScriptedPlayer player;
  // Stays below own_rows, player and the collecting vectors: its construction uses them and may
  // already call back into this Table, and members are destroyed in reverse, so they also outlast
  // it.
  engine::Game game;
};

// The Decks are filled before the duel starts, and cards laid on a Deck later go on top of these.
Board::Board(const BoardOptions& options) : table_(std::make_unique<Table>(options)) {
  for (Player player : BOTH_PLAYERS)
    Fill(player, LOCATION_DECK, options.deck, {.type = TYPE_SPELL});
  engine::StartInMainPhase(options.turn_player, options.turn);
}

Board::~Board() {
  // Faults become failures before the comparison below, so a script error alone is enough to print
  // the log.
  for (const std::string& fault : table_->faults) ADD_FAILURE() << "ScriptError: " << fault;
  // The exception count covers a test left by an exception that googletest has not yet recorded,
  // such as the one for a full row.
  bool passed = FailuresSoFar() == table_->failures_before && std::uncaught_exceptions() == 0;
  if (passed && !LogWanted()) return;
  std::cout << "The duel's log:\n";
  for (const std::string& line : table_->log) std::cout << "  " << line << "\n";
}

Card Board::Place(Player player, Location location, Passcode code, const Lying& lying) {
  if (code == 0) return Place(player, location, Plain{}, lying);  // `{}` selects this overload
  Card card = table_->NewCard(lying.owner.IsReal() ? lying.owner : player, code);
  return table_->Lay(card, player, location, lying);
}

Card Board::Place(Player player, Location location, const Plain& plain, const Lying& lying) {
  Card card = table_->NewPlain(lying.owner.IsReal() ? lying.owner : player, plain);
  return table_->Lay(card, player, location, lying);
}

// Each card is placed with the same Lying, so a fixed sequence in a zone suits a count of 1: the
// second card would find it taken and throw. A count of zero gives an empty group.
Group Board::Fill(Player player, Location location, int count, const Plain& plain,
                  const Lying& lying) {
  Group cards;
  for (int i = 0; i < count; ++i) cards.AddCard(Place(player, location, plain, lying));
  return cards;
}

// The material belongs to the controller of the Xyz Monster at this moment.
Card Board::Attach(Card xyz, Passcode code) {
  return table_->LayUnder(xyz, table_->NewCard(xyz.GetControler(), code));
}

Card Board::Attach(Card xyz, const Plain& plain) {
  return table_->LayUnder(xyz, table_->NewPlain(xyz.GetControler(), plain));
}

Card Board::Equip(Card equip, Card monster) {
  engine::NoteWriteTo(equip);
  engine::NoteWriteTo(monster);
  // An Equip Spell with an activation of its own was laid face-down by UsualPosition, so it is
  // turned up here.
  equip->place.position = POS_FACEUP;
  equip->status |= STATUS_EFFECT_ENABLED;
  // The link is kept on both cards, and the two sides must agree: the equip card names its
  // monster, and the monster lists the equip card.
  equip->equip_target = monster;
  monster->equips.push_back(equip);
  equip.SetCardTarget(monster);
  if (!equip.IsHasEffect(EFFECT_EQUIP_LIMIT)) Affect(equip, EFFECT_EQUIP_LIMIT, true);
  engine::RefreshNegationAndGrants();
  return equip;
}

Effect Board::Affect(Player player, Code code, Callback value) {
  // The source card carries the effect but is never laid out, so it takes up no zone and cards
  // that count the board do not meet it.
  Card source = table_->NewPlain(player, {.type = TYPE_SPELL});
  return PlayerEffect(source, code, Side::You).SetValue(value).RegisterFor(player);
}

Effect Board::Affect(Card card, Code code, Callback value) {
  Card source = table_->NewPlain(card.GetControler(), {.type = TYPE_SPELL});
  Effect effect = SingleEffect(source, code).SetValue(value).RegisterOn(card);
  engine::RefreshNegationAndGrants();
  return effect;
}

Card Board::PlaceQuick(Player player, CardType type, const Action& action, EffectFlag flags) {
  if (type & TYPE_MONSTER) {
    Card card = Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Quick(card, LOCATION_MZONE).Does(action).AddProperty(flags).Register();
    return card;
  }
  // Only the choice between Spell and Trap is taken from `type`; its other bits are dropped. With
  // neither bit it is a Trap.
  CardType kind = type & TYPE_SPELL ? TYPE_SPELL | TYPE_QUICKPLAY : TYPE_TRAP;
  // The position has to be given: the activation is registered only on the next line, so
  // UsualPosition would find none and lay the card face-up.
  Card card = Place(player, LOCATION_SZONE, {.type = kind}, {.position = POS_FACEDOWN});
  Activation(card).Does(action).AddProperty(flags).Register();
  return card;
}

Card Board::PlaceTargetWatcher(Player player) {
  // Here the usual position is wanted: the card has no activation when it is placed, so it lies
  // face-up.
  Card watcher = Place(player, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Quick(watcher, LOCATION_SZONE, EVENT_BECOME_TARGET)
      .Does(action::Recover(100))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .Register();
  return watcher;
}

// The move is the cost, paid on activation, so the card has gone before later links are added. The
// empty operation leaves the link in the chain with nothing to do.
void Board::MovesItselfOn(Card card, EventCode event, Callback cost, bool forced) {
  (forced ? ForcedTrigger(card, event) : OptionalTrigger(card, event))
      .SetCost(std::move(cost))
      .SetOperation([](const Call&) {})
      .Register();
}

void Board::BanishesItselfOn(Card card, EventCode event, bool forced) {
  MovesItselfOn(card, event, Cost::SelfBanish, forced);
}

// Replaces whatever is left of an earlier list; it does not add to it.
void Board::Rig(std::initializer_list<int> results) { table_->game.rigged_results = results; }

Play Board::Activate(Card card, Which which) {
  return {
      *this, card.GetControler(), [=, this] {
        // The turn player's card takes this branch even when the activation is illegal, so that
        // Give throws and names the move.
        if (card.IsControler(Duel::GetTurnPlayer()) || IsLegal(Command::Activate, card, which)) {
          return Give(Command::Activate, "Activate", card, which, &table_->player);
        }
        // Put in front when the move runs, ahead of the answers already scripted, because those
        // belong to what follows this activation. If the card is never offered, the step stays
        // unused and Resolve fails the test.
        table_->player.script->steps.push_front({StepKind::Respond, card, 0, which});
        engine::OfferPriority();
      }};
}

// The mover is read from the card when the play is made, but legality is judged when it resolves.
Play Board::Summon(Card card) {
  return {*this, card.GetControler(), [=] { Give(Command::Summon, "Summon", card); }};
}

Play Board::Set(Card card) {
  return {*this, card.GetControler(), [=] {
            // Tells the two commands apart by asking whether the monster one is legal. If neither
            // is, Give throws for SetSpellTrap.
            bool monster = IsLegal(Command::SetMonster, card);
            Give(monster ? Command::SetMonster : Command::SetSpellTrap, "Set", card);
          }};
}

Play Board::SpecialSummon(Card card, Which which) {
  return {*this, card.GetControler(),
          [=] { Give(Command::SpecialSummon, "SpecialSummon", card, which); }};
}

Play Board::Reposition(Card card) {
  return {*this, card.GetControler(), [=] { Give(Command::Reposition, "Reposition", card); }};
}

Play Board::Attack(Card attacker, Card target) {
  return {*this, attacker.GetControler(), [=, this] {
            if (Duel::IsPhase(PHASE_MAIN1)) MoveOn(Command::ToBattlePhase, "ToBattlePhase");
            // Asked after the phase change, since what can be attacked is judged in the Battle
            // Phase. An empty target demands that a direct attack be possible.
            Card::AttackTargets targets = attacker.GetAttackableTarget();
            if (target ? !targets.monsters.IsContains(target) : !targets.direct) {
              throw OffScript{Describe(attacker) + " cannot attack " + Describe(target)};
            }
            // Stored before the attack is declared, because the question of the target comes up
            // within Give.
            table_->player.script->attack_target = target;
            Give(Command::Attack, "Attack", attacker);
          }};
}

Play Board::ToBattlePhase() {
  return {*this, Duel::GetTurnPlayer(), [] { MoveOn(Command::ToBattlePhase, "ToBattlePhase"); }};
}

Play Board::ToMainPhase2() {
  return {*this, Duel::GetTurnPlayer(), [] {
            if (Duel::IsPhase(PHASE_MAIN1)) MoveOn(Command::ToBattlePhase, "ToBattlePhase");
            MoveOn(Command::ToMainPhase2, "ToMainPhase2");
          }};
}

Play Board::EndTurn() {
  return {*this, Duel::GetTurnPlayer(), [] { MoveOn(Command::EndTurn, "EndTurn"); }};
}

Play Board::Settle() {
  return {*this, Duel::GetTurnPlayer(), [] {
            // The adjustment comes first, so its results are on the board when the window opens.
            engine::Adjust();
            engine::OpenWindow();
          }};
}

Play Board::Do(Player player, std::function<void(const Call&)> action, CardType type) {
  return {*this, player, [=, this] {
            // The effect is made when the play resolves and removed after its chain. Its false
            // condition keeps it from being offered as an ordinary move; ActivateFromOpenState
            // puts it on the chain directly.
            Effect effect = Ignition(table_->NewPlain(player, {.type = type}), LOCATION_NONE)
                                .SetCondition(false)
                                .SetOperation(action)
                                .RegisterFor(player);
            engine::RefreshNegationAndGrants();
            engine::ActivateFromOpenState(player, effect);
            effect.Reset();
          }};
}

Play Board::SkipBattlePhase(Player by) {
  return Do(by, [](const Call&) {
    Duel::SkipPhase(Duel::GetTurnPlayer(), PHASE_BATTLE, RESET_PHASE | PHASE_END,
                    {.reset_count = 1, .end_step_too = true});
  });
}

Play Board::Destroy(Player by, const Group& cards) {
  return Do(by, [cards](const Call&) { Duel::Destroy(cards, REASON_EFFECT); });
}

Play Board::SendToGrave(Player by, const Group& cards) {
  return Do(by, [cards](const Call&) { Duel::SendtoGrave(cards, REASON_EFFECT); });
}

Play Board::SendToHand(Player by, const Group& cards) {
  return Do(by, [cards](const Call&) { Duel::SendtoHand(cards, REASON_EFFECT); });
}

Play Board::Banish(Player by, const Group& cards) {
  return Do(by, [cards](const Call&) { Duel::Remove(cards, POS_FACEUP, REASON_EFFECT); });
}

Play Board::Tribute(Player by, const Group& cards) {
  return Do(by, [cards](const Call&) { Duel::Release(cards, REASON_EFFECT); });
}

Play Board::ChangePosition(Player by, const Group& cards, Position position) {
  return Do(by, [cards, position](const Call&) { Duel::ChangePosition(cards, position); });
}

// An effect of the player that makes the move, then goes on at a new moment to send `after` to
// the Graveyard.
Play Board::AmidEffect(Player by, std::function<void(const Call&)> move, Card after) {
  return Do(by, [move = std::move(move), after](const Call& call) {
    move(call);
    // The break makes what follows a later moment, so an optional trigger that must answer the
    // last thing to happen finds `after`'s move there instead.
    Duel::BreakEffect();
    Duel::SendtoGrave(after, REASON_EFFECT);
  });
}

Play Board::DestroyAmidEffect(Player by, Card card, Card after) {
  return AmidEffect(
      by, [card](const Call&) { Duel::Destroy(card, REASON_EFFECT); }, after);
}

Play Board::SendToGraveAmidEffect(Player by, Card card, Card after) {
  return AmidEffect(
      by, [card](const Call&) { Duel::SendtoGrave(card, REASON_EFFECT); }, after);
}

Play Board::BanishAmidEffect(Player by, Card card, Card after) {
  return AmidEffect(
      by, [card](const Call&) { Duel::Remove(card, POS_FACEUP, REASON_EFFECT); }, after);
}

Play Board::TributeAmidEffect(Player by, Card card, Card after) {
  return AmidEffect(
      by, [card](const Call&) { Duel::Release(card, REASON_EFFECT); }, after);
}

Play Board::ChangePositionAmidEffect(Player by, Card card, Position position, Card after) {
  return AmidEffect(
      by, [card, position](const Call&) { Duel::ChangePosition(card, position); }, after);
}

Play Board::SummonByEffect(Card card, const SummonOptions& options) {
  return Do(card.GetControler(),
            [=](const Call& call) { Duel::SpecialSummon(card, call.tp, options); });
}

Play Board::SummonAmidEffect(Card card, Card after, const SummonOptions& options) {
  return AmidEffect(
      card.GetControler(), [=](const Call& call) { Duel::SpecialSummon(card, call.tp, options); },
      after);
}

// For a card of the turn player the legal commands settle it. For the opponent's card this really
// plays: the turn player passes priority, and the answer is read from what the script saw offered.
// That pass has no scripted answers, so a question without a standing answer fails the test.
bool Board::CanActivate(Card card, Which which) {
  if (IsLegal(Command::Activate, card, which)) return true;
  if (card.IsControler(Duel::GetTurnPlayer())) return false;
  Play pass(*this, Duel::GetTurnPlayer(), [] { engine::OfferPriority(); });
  pass.Resolve();
  return std::ranges::any_of(pass.script_->offered,
                             [&](auto& option) { return IsMeant(option, card, which); });
}

bool Board::CanSummon(Card card) { return IsLegal(Command::Summon, card); }

bool Board::CanSet(Card card) {
  return IsLegal(Command::SetMonster, card) || IsLegal(Command::SetSpellTrap, card);
}

bool Board::CanSpecialSummon(Card card, Which which) {
  return IsLegal(Command::SpecialSummon, card, which);
}

bool Board::CanReposition(Card card) { return IsLegal(Command::Reposition, card); }

bool Board::CanAttack(Card attacker) {
  // This changes the duel: afterwards the board is in the Battle Phase. If it cannot be entered,
  // the attack is simply reported as illegal.
  if (Duel::IsPhase(PHASE_MAIN1) && CanEnterBattlePhase()) ToBattlePhase().Resolve();
  return IsLegal(Command::Attack, attacker);
}

bool Board::CanEnterBattlePhase() { return IsLegal(Command::ToBattlePhase); }

bool Board::WasShown(Card card, Player to) const {
  return (to.IsReal() ? table_->shown_to[to.Index()] : table_->shown).IsContains(card);
}

bool Board::WasHinted(HintKind kind, Number value, Player to) const {
  return std::ranges::any_of(table_->hints, [&](const auto& hint) {
    // A hint sent to both players matches whichever player is asked about, while PLAYER_NONE
    // accepts any receiver.
    return hint.kind == kind && hint.value == value.value &&
           (to == PLAYER_NONE || hint.to == to || hint.to == PLAYER_ALL);
  });
}

std::optional<Player> Board::Winner() const {
  const auto& result = table_->game.result;
  return result ? std::optional(result->winner) : std::nullopt;
}

const std::vector<std::string>& Board::Messages() const { return table_->messages; }

const std::vector<std::string>& Board::Log() const { return table_->log; }

// Empties the list, so the destructor finds none of these, while a fault raised later still fails
// the test.
std::vector<std::string> Board::TakeFaults() { return std::exchange(table_->faults, {}); }

// Copies of a Play share one Script, so an answer added through one is seen by the others.
Play::Play(Board& board, Player mover, std::function<void()> move)
    : board_(board), script_(std::make_shared<Script>()) {
  script_->move = std::move(move);
  script_->answerer = mover;
}

Play& Play::Add(const ScriptStep& step) {
  script_->steps.push_back(step);
  ScriptStep& added = script_->steps.back();
  // The cards named by NotYet move onto this step and the pending list is emptied. This happens
  // before the return below, so a Meanwhile or Inspect step can end the wait as well.
  added.not_yet = std::exchange(script_->not_yet, {});
  // These steps answer nobody and leave a pending By() alone: in `.By(p).Inspect(f).Respond(c)`
  // the Respond is still p's.
  if (added.kind == StepKind::Meanwhile || added.kind == StepKind::Inspect) return *this;
  // An answer that names a card's effect is for whoever is offered it, unless By() comes just
  // before it. Any other is the answerer's: the mover, the player that By() last named, or after an
  // activation, the controller of its card.
  added.answerer = script_->answerer;
  // The exchange must come first, so that it runs for every answer. With the operands swapped,
  // `.By(p).Yes()` would leave the flag set and tie a later Respond to p.
  if (std::exchange(script_->by_named, false) || !added.NamesAnEffect()) {
    added.player = script_->answerer;
  }
  bool activates = added.kind == StepKind::Respond || added.kind == StepKind::Trigger ||
                   added.kind == StepKind::Forced;
  // After `.Respond(card)` with the opponent's card, a following Yes() is the opponent's; after
  // `.By(me).Respond(card)` it stays mine. The controller is read while the script is written, not
  // when the card is activated.
  if (activates && !added.player.IsReal()) {
    script_->answerer = added.cards.GetFirst().GetControler();
  }
  return *this;
}

// These calls fill a ScriptStep by position: kind, cards, number, Which, and for RespondWhen the
// moment. Yes and No are one kind with the numbers 1 and 0.
Play& Play::Choose(const Group& cards) { return Add({StepKind::Choose, cards.Clone()}); }
Play& Play::Choose(std::initializer_list<Card> cards) { return Choose(Group::FromCards(cards)); }
Play& Play::ChooseNothing() { return Add({StepKind::Choose}); }
Play& Play::ChooseAny(int count) { return Add({StepKind::ChooseAny, {}, count}); }
Play& Play::Yes() { return Add({StepKind::YesNo, {}, 1}); }
Play& Play::No() { return Add({StepKind::YesNo, {}, 0}); }
Play& Play::Option(int index) { return Add({StepKind::OptionAt, {}, index}); }
Play& Play::Option(StringId description) { return Add({StepKind::Option, {}, description}); }
Play& Play::Announce(Number value) { return Add({StepKind::Announce, {}, value.value}); }
Play& Play::InPosition(Position position) { return Add({StepKind::Position, {}, position}); }
Play& Play::InZone(int sequence) { return Add({StepKind::Zone, {}, sequence}); }
Play& Play::ChooseZones(Zones zones) { return Add({StepKind::Zones, {}, zones}); }
Play& Play::First(Card card, Which which) { return Add({StepKind::First, card, 0, which}); }
Play& Play::Respond(Card card, Which which) { return Add({StepKind::Respond, card, 0, which}); }
Play& Play::Trigger(Card card, Which which) { return Add({StepKind::Trigger, card, 0, which}); }
Play& Play::Decline(Card card) { return Add({StepKind::Decline, card}); }
Play& Play::Forced(Card card, Which which) { return Add({StepKind::Forced, card, 0, which}); }

Play& Play::NotYet(Card card) {
  // Adds no step. Cards gather here until the next Add takes them, and Resolve refuses a script
  // that ends before that.
  script_->not_yet.AddCard(card);
  return *this;
}

Play& Play::By(Player player) {
  // The answerer lasts until it is replaced, whereas by_named serves only the next answer.
  script_->answerer = player;
  script_->by_named = true;
  return *this;
}

Play& Play::RespondWhen(std::function<bool()> moment, Card card, Which which) {
  return Add({StepKind::Respond, card, 0, which, std::move(moment)});
}

Play& Play::Offering(const Group& exactly) { return Add({StepKind::Offering, exactly.Clone()}); }
Play& Play::Offering(std::initializer_list<Card> exactly) {
  return Offering(Group::FromCards(exactly));
}

Play& Play::AtMost(int count) { return Add({StepKind::AtMost, {}, count}); }

Play& Play::NeverOffering(Card card) {
  // Kept on the script and not among its steps, so it holds for the whole play wherever it is
  // written.
  script_->never_offered.AddCard(card);
  return *this;
}

Play& Play::NoLongerOffering(Card card) { return Add({StepKind::NoLongerOffering, card}); }

Play& Play::Meanwhile(std::function<void()> action) {
  // The watchers are registered while the script is written, so they are in place before the move
  // runs.
  board_.table_->WatchForMeanwhile();
  return Add({.kind = StepKind::Meanwhile, .action = std::move(action)});
}

Play& Play::Inspect(std::function<void()> look) {
  return Add({.kind = StepKind::Inspect, .action = std::move(look)});
}

void Play::Resolve(SourceLine where) {
  ScriptedPlayer& player = board_.table_->player;
  player.script = script_.get();
  player.chosen = {};
  std::string failure;
  try {
    // Thrown inside the try block, so it is reported like any other departure from the script,
    // before the move has run.
    if (!script_->not_yet.empty()) throw OffScript{"NotYet has no step after it"};
    script_->move();
  } catch (const engine::DuelOver&) {
    // The result is in the game.
  } catch (const engine::EndlessLoop& loop) {
    failure = std::string("the duel loops without end in ") + loop.where;
  } catch (const OffScript& off_script) {
    failure = off_script.why;
  }
  // The player holds a plain pointer, which must not outlive this play.
  player.script = nullptr;
  // A step that was begun counts as used, even if it was not finished.
  std::erase_if(script_->steps, [](const ScriptStep& step) { return step.begun; });
  // What was to be offered no longer, after the last step, was not offered.
  while (!script_->steps.empty() && script_->steps.front().kind == StepKind::NoLongerOffering) {
    script_->steps.pop_front();
  }
  // An earlier failure takes precedence, since unused steps are then a mere consequence of it.
  if (failure.empty() && !script_->steps.empty()) {
    failure = "the script's " + script_->steps.front().Text() + " was not used";
  }
  if (failure.empty()) return;
  // The duel may have stopped in mid-move, so the test cannot go on.
  ADD_FAILURE_AT(where.file, where.line) << failure;
  // googletest takes this exception for a failure already reported, so it ends the test without a
  // second message. The recorded failure makes Board's destructor print the log as the stack
  // unwinds.
  throw testing::AssertionException(
      {testing::TestPartResult::kFatalFailure, where.file, where.line, ""});
}

// googletest calls this to print a Card in a failed assertion, which can happen when no game is
// running to describe it.
void PrintTo(Card card, std::ostream* out) {
  *out << (engine::running_game ? Describe(card) : "a card");
}

void PrintTo(Player player, std::ostream* out) { *out << Describe(player); }

void ExpectHintTimings(Card card, EffectType type, Location range, Timing own, Timing opponents) {
  std::vector<Effect> found;
  for (Effect e : card->effects) {
    if (e.IsHasType(type) && (range == LOCATION_NONE || e.GetRange() & range)) found.push_back(e);
  }
  // Guards the indexing below. A failed ASSERT returns from this function only, so the calling
  // test goes on.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->hint_timing[0], own);
  EXPECT_EQ(found[0]->hint_timing[1], opponents);
}
